#pragma once
#include <memory>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

// A card with a face and a back: the side shown follows the card's own y angle, so a card is
// turned over by tweening its rotation alone.
class MemoryCardComponent final : public Sorvel::CacheableBehaviour, public ISetup<std::shared_ptr<Platform::Sprite>> {
public:
    // Face below 90 degrees, back from 90 on (angles read 0 up to 360).
    void Setup();
    // Only the face picture: the side shown is left to the angle.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite) override;

    Platform::Node* FrontBase() const { return m_frontBase.Get(); }
    Platform::Node* BackBase() const { return m_backBase.Get(); }

protected:
    void Awake() override { Setup(); }
    // After the frame's tweens, so the side matches the angle drawn.
    void LateUpdate() override { Setup(); }

private:
    Platform::Ref<Platform::Node> m_frontBase;
    Platform::Ref<Platform::Node> m_backBase;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(MemoryCardComponent, m_frontBase, m_backBase, m_spriteRenderer)
};

}  // namespace MyProject

#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

// One cell of a fit puzzle's cut picture: its piece, or, as a hole, the place its piece belongs (the drop target
// sits on the hole's base).
class FitSpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite, bool isVisible);

    bool IsVisible() const { return m_visibleBase && m_visibleBase->ActiveSelf(); }
    Platform::Node* InvisibleBase() const { return m_invisibleBase.Get(); }
    Platform::SpriteRenderer* Piece() const { return m_spriteRenderer.Get(); }

    Platform::Ref<Platform::Node> m_visibleBase;
    Platform::Ref<Platform::Node> m_invisibleBase;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

    PLATFORM_FIELDS(FitSpritePanel, m_visibleBase, m_invisibleBase, m_spriteRenderer)
};

}  // namespace MyProject

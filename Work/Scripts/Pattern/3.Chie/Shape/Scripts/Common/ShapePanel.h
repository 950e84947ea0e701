#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"

namespace Platform {
class Sprite;
}

namespace MyProject::SelectShape {

// A panel a right card is put on: a plain shape, or the picture of a card of its shape.
class ShapePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite) { m_spriteRenderer->SetSprite(sprite); }
    DropComponent* GetDropComponent() const { return m_dropComponent.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<DropComponent> m_dropComponent;
    PLATFORM_FIELDS(ShapePanel, m_spriteRenderer, m_dropComponent)
};

}  // namespace MyProject::SelectShape

#pragma once
#include <memory>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadowBase.h"

namespace MyProject {

// A picture shadow: the piece's own picture, darkened in the template.
class DragShadow final : public DragShadowBase {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite);
    void SetFlipX(bool flipX);
    // Width of the drawn size; the height is kept.
    void SetSizeX(float x);

private:
    Platform::SpriteRenderer* Renderer();
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;  // the node's own when not set
    PLATFORM_FIELDS(DragShadow, m_spriteRenderer)
};

}  // namespace MyProject

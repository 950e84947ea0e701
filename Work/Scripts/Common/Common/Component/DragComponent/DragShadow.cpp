/*
 * Passes picture, flip and width to one sprite renderer, and does nothing when there is none.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragShadow, DragShadow);

// A renderer found on the node is kept for later calls; while none is found, the next call looks
// again.
Platform::SpriteRenderer* DragShadow::Renderer() {
    if (!m_spriteRenderer) m_spriteRenderer = Platform::Ref<Platform::SpriteRenderer>(GetNode()->GetComponent<Platform::SpriteRenderer>());
    return m_spriteRenderer.Get();
}

void DragShadow::Setup(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* renderer = Renderer()) renderer->SetSprite(std::move(sprite));
}

void DragShadow::SetFlipX(bool flipX) {
    if (auto* renderer = Renderer()) renderer->SetFlipX(flipX);
}

void DragShadow::SetSizeX(float x) {
    // A drawn size of 2 by 3 given x = 5 becomes 5 by 3.
    if (auto* renderer = Renderer()) renderer->SetSize({x, renderer->size().y});
}

}  // namespace MyProject

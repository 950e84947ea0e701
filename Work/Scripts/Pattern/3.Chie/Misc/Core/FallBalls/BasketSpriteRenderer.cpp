/*
 * Moves a basket sprite to a given height and stretches it over a grid of cells plus an offset.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/BasketSpriteRenderer.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomFallShape1 {

PLATFORM_REGISTER_COMPONENT(BasketSpriteRenderer, WisdomFallShape1BasketSpriteRenderer);

void BasketSpriteRenderer::Setup(int column, int row, float positionY, float size, glm::vec2 sizeOffset) {
    Platform::SpriteRenderer* basket = m_basketSpriteRenderer.Get();
    Platform::Node* node = basket->GetNode();
    glm::vec3 position = node->LocalPosition();
    // Only y changes; x and z stay as placed.
    position.y = positionY;
    node->SetLocalPosition(position);
    // 4 columns of size 1.5 with an x offset of 0.2 give a width of 6.2.
    basket->SetSize({static_cast<float>(column) * size + sizeOffset.x, static_cast<float>(row) * size + sizeOffset.y});
}

}  // namespace MyProject::WisdomFallShape1

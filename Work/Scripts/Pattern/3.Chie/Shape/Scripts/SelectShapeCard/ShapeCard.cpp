/*
 * Hands one card its picture, the plain shape behind it and its drag callbacks. The shadow gets
 * the same sprite as the card, and the drag component gets the collider that SetCanDrag later
 * switches off to pin a placed card.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeCard/ShapeCard.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SelectShape {

PLATFORM_REGISTER_COMPONENT(ShapeCard, SelectShapeShapeCard);

void ShapeCard::Setup(const std::shared_ptr<Platform::Sprite>& sprite, const std::shared_ptr<Platform::Sprite>& whiteSprite, IsCorrect onIsCorrect,
                      std::function<void()> onBeginDrag, OnDrop onCorrect, OnDrop onIncorrect) {
    m_spriteRenderer->SetSprite(sprite);
    m_whiteSpriteRenderer->SetSprite(whiteSprite);
    m_dragShadow->Setup(sprite);
    m_dragComponent->Setup(m_collider2D.Get(), std::move(onIsCorrect), std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
}

}  // namespace MyProject::SelectShape

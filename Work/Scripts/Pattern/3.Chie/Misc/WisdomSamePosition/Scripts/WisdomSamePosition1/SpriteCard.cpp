/*
 * Fills a card's text and its shadow and hands the drag callbacks on to the drag component. The
 * shadow receives the text but not the colour.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSamePosition/Scripts/WisdomSamePosition1/SpriteCard.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomSamePosition1 {

PLATFORM_REGISTER_COMPONENT(SpriteCard, WisdomSamePosition1SpriteCard);

void SpriteCard::Setup(const std::string& text, const Platform::Color& color, IsCorrect onIsCorrect, std::function<void()> onBeginDrag, OnDrop onCorrect,
                       OnDrop onIncorrect) {
    m_characterText->SetText(text);
    m_characterText->SetColor(color);
    m_dragShadow->Setup(text);
    // The empty fourth argument is the end-of-drag callback, which these cards leave out.
    m_dragComponent->Setup(m_collider2D.Get(), std::move(onIsCorrect), std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
}

}  // namespace MyProject::WisdomSamePosition1

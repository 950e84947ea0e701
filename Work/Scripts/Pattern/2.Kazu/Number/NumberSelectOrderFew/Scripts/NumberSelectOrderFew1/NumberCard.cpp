/*
 * Fills a card with a numeral and that many copies of one picture, and wires its dragging to the
 * callbacks it is given. The card judges nothing itself: whoever calls Setup decides what a
 * correct drop is and then calls PlayAnswer and SetCanDrag.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew1/NumberCard.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew1/NumberPanel.h"

namespace MyProject::NumberSelectOrderFew1 {

PLATFORM_REGISTER_COMPONENT(NumberCard, NumberSelectOrderFew1NumberCard);
// NumberPanel is an empty class, so its registration sits beside the card's.
PLATFORM_REGISTER_COMPONENT(NumberPanel, NumberSelectOrderFew1NumberPanel);

namespace {
constexpr int kColumns = 5;
}  // namespace

void NumberCard::Setup(int number, const std::shared_ptr<Platform::Sprite>& commonSprite, DragComponentBase::IsCorrectDelegate onIsCorrect,
                       std::function<void()> onBeginDrag, DropDelegate onCorrect, DropDelegate onIncorrect) {
    m_number = number;
    m_numberText->SetText(std::to_string(number));
    // The collider given to the drag component is the one SetCanDrag switches. The empty argument
    // leaves one callback unused.
    m_dragComponent->Setup(m_collider2D.Get(), std::move(onIsCorrect), std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
    m_spriteRenderers = CloneExtensionMethods::Clone(m_spriteRendererSource.Get(), number, kColumns, m_layoutSpacing);
    for (Platform::SpriteRenderer* renderer : m_spriteRenderers) renderer->SetSprite(commonSprite);
}

void NumberCard::PlayAnswer(bool isCorrect) {
    for (Platform::SpriteRenderer* renderer : m_spriteRenderers) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(renderer, isCorrect);
}

void NumberCard::SetSortingOrder(int sortingOrder) {
    if (auto* group = m_sortingGroup.Get()) group->SetSortingOrder(sortingOrder);
}

void NumberCard::SetCanDrag(bool canDrag) {
    // The collider's enabled flag is the only record of whether the card may be dragged; CanDrag
    // reads it back and answers false without a collider.
    if (auto* collider = m_collider2D.Get()) collider->SetEnabled(canDrag);
}

bool NumberCard::CanDrag() const { return m_collider2D && m_collider2D->Enabled(); }

}  // namespace MyProject::NumberSelectOrderFew1

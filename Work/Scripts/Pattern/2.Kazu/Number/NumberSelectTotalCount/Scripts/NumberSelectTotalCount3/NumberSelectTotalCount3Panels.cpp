/*
 * Fills the given group and the draggable answers with cloned pictures, and connects each answer's
 * drag component to the callbacks its owner supplies.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount3/NumberSelectTotalCount3Panels.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"

namespace MyProject::NumberSelectTotalCount3 {

PLATFORM_REGISTER_COMPONENT(TopPanel, NumberSelectTotalCount3TopPanel);
PLATFORM_REGISTER_COMPONENT(AnswerPanel, NumberSelectTotalCount3AnswerPanel);

namespace {
// The given group has a fixed row length, while an answer panel receives its own as a parameter.
constexpr int kTopColumns = 5;
}

void TopPanel::Setup(int visibleCount, const std::shared_ptr<Platform::Sprite>& commonSprite) {
    m_spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), visibleCount, m_parent.Get(), kTopColumns, m_layoutSpacing,
                                                              commonSprite);
}

void AnswerPanel::Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, float layoutSpacing, bool isCorrect, std::function<void()> onBeginDrag,
                        DropDelegate onCorrect, DropDelegate onIncorrect, int column) {
    // The same count drives the text and the number of pictures, so the two agree.
    Sorvel::TextExtensionMethods::SetText(m_countText.Get(), count);
    m_spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSimple.Get(), count, m_base.Get(), column, glm::vec2(layoutSpacing), sprite);
    // The verdict is fixed at setup: the condition ignores the drop target it is given and returns
    // the stored flag. The flag is captured by value because the drag happens long after this
    // call.
    m_dragComponent->Setup(
        m_collider2D.Get(), [isCorrect](DropComponent*) { return isCorrect; }, std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
}

void AnswerPanel::SetSortingOrder(int sortingOrder) {
    // The sorting group is optional, and a panel without one simply ignores the new order.
    if (auto* group = m_sortingGroup.Get()) group->SetSortingOrder(sortingOrder);
}

}  // namespace MyProject::NumberSelectTotalCount3

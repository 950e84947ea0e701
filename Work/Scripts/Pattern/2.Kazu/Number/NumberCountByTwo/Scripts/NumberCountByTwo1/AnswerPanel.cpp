/*
 * Prepares a draggable panel that shows a group of 2, 5 or 10 pictures and reports its drop as
 * right or wrong. The collider doubles as the drag switch: SetCanDrag sets it and CanDrag reads
 * it, so no separate flag can disagree with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/NumberCountByTwo1/AnswerPanel.h"
#include <string>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/Common/NumberCountByTwoRows.h"

namespace MyProject::NumberCountByTwo {

PLATFORM_REGISTER_COMPONENT(AnswerPanel, NumberCountByTwoAnswerPanel);

void AnswerPanel::Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, bool isCorrect, std::function<void()> onBeginDrag, DropDelegate onCorrect,
                        DropDelegate onIncorrect) {
    if (auto* text = m_countText.Get()) text->SetText(std::to_string(count));
    // Any count other than 2, 5 or 10 throws here. A count of 5 gives index 1, so only the second
    // layout stays active.
    const size_t shown = static_cast<size_t>(UnitIndex(count));
    for (size_t k = 0; k < m_layouts.size(); ++k)
        if (auto* layout = m_layouts[k].Get()) layout->SetActive(k == shown);
    // Every listed renderer gets the picture, whichever layout is showing.
    for (const auto& renderer : m_spriteRenderers)
        if (auto* r = renderer.Get()) r->SetSprite(sprite);
    // The verdict is fixed at setup and ignores the drop target, so the panel counts the same
    // wherever it is dropped.
    m_dragComponent->Setup(
        m_collider2D.Get(), [isCorrect](DropComponent*) { return isCorrect; }, std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
}

void AnswerPanel::SetSortingOrder(int order) {
    if (auto* group = m_sortingGroup.Get()) group->SetSortingOrder(order);
}

void AnswerPanel::SetCanDrag(bool canDrag) {
    if (auto* collider = m_collider2D.Get()) collider->SetEnabled(canDrag);
}

// A panel without a collider counts as not draggable.
bool AnswerPanel::CanDrag() const { return m_collider2D && m_collider2D->Enabled(); }

}  // namespace MyProject::NumberCountByTwo

#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount3/NumberSelectTotalCount3Panels.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::NumberSelectTotalCount3 {

PLATFORM_REGISTER_COMPONENT(TopPanel, NumberSelectTotalCount3TopPanel);
PLATFORM_REGISTER_COMPONENT(AnswerPanel, NumberSelectTotalCount3AnswerPanel);

namespace {
constexpr int kTopColumns = 5;
}

void TopPanel::Setup(int visibleCount, const std::shared_ptr<Platform::Sprite>& commonSprite) {
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), visibleCount, m_parent.Get(), LayoutPositionCalculator::GetPositions(visibleCount, kTopColumns, m_layoutSpacing));
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, commonSprite);
}

void AnswerPanel::Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, float layoutSpacing, bool isCorrect, std::function<void()> onBeginDrag,
                        DropDelegate onCorrect, DropDelegate onIncorrect, int column) {
    Sorvel::TextExtensionMethods::SetText(m_countText.Get(), count);
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSimple.Get(), count, m_base.Get(),
                                                                               LayoutPositionCalculator::GetPositions(count, column, layoutSpacing));
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite);
    m_dragComponent->Setup(
        m_collider2D.Get(), [isCorrect](DropComponent*) { return isCorrect; }, std::move(onBeginDrag), {}, std::move(onCorrect), std::move(onIncorrect));
}

void AnswerPanel::SetSortingOrder(int sortingOrder) {
    if (auto* group = m_sortingGroup.Get()) group->SetSortingOrder(sortingOrder);
}

}  // namespace MyProject::NumberSelectTotalCount3

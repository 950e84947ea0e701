/*
 * Builds one answer card of an addition: two numbers, two groups of pictures and a click callback.
 * Setup turns the numbers into picture counts by addNumber and takes the places of both groups
 * from one grid sized by maxNumber, so cards given the same maxNumber get the same grid. That
 * place count, not the card's own numbers, then sets the height of the move base and decides
 * through ContentExtent whether FitContent must shrink the content.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberButton.h"
#include <algorithm>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore3 {

PLATFORM_REGISTER_COMPONENT(NumberButton, NumberAdditionCore3NumberButton);

namespace {

// A group shorter than one row sits centred on its parent; a longer one keeps the grid's centring.
std::vector<glm::vec2> GroupPositions(const std::vector<glm::vec2>& grid, int count, int column) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size, and a count beyond the grid is cut to the grid's size.
    std::vector<glm::vec2> out(grid.begin(), grid.begin() + std::min<size_t>(static_cast<size_t>(std::max(count, 0)), grid.size()));
    // Subtracting the mean x centres a short row: with two columns at -0.5 and 0.5, a single
    // picture moves from -0.5 to 0. The heights stay those of the grid.
    if (count > 0 && count < column) {
        float offset = 0;
        for (const glm::vec2& p : out) offset += p.x;
        offset /= static_cast<float>(out.size());
        for (glm::vec2& p : out) p.x -= offset;
    }
    return out;
}

}  // namespace

void NumberButton::Setup(int leftNumber, int rightNumber, int maxNumber, const std::shared_ptr<Platform::Sprite>& sprite, std::function<void()> onClick,
                         int addNumber) {
    CountingChoice::ShowNumber(m_leftNumberText.Get(), leftNumber);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), rightNumber);
    m_button->SetOnClick(std::move(onClick));

    // Whole pictures by integer division, so addNumber must not be 0: maxNumber 40 with addNumber
    // 10 gives 4 places, and a left number of 30 fills 3 of them.
    const int places = maxNumber / addNumber;
    const std::vector<glm::vec2> grid = LayoutPositionCalculator::GetPositions(places, m_spriteButtonColumn, m_spriteButtonLayoutPosition);
    const int leftCount = leftNumber / addNumber, rightCount = rightNumber / addNumber;
    std::vector<SpriteButtonWithNumberSimple*> left = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), leftCount, m_leftSpriteButtonParent.Get(), GroupPositions(grid, leftCount, m_spriteButtonColumn));
    std::vector<SpriteButtonWithNumberSimple*> right = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), rightCount, m_rightSpriteButtonParent.Get(), GroupPositions(grid, rightCount, m_spriteButtonColumn));
    m_spriteButtons = CountingChoice::Concat({left, right});
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite);

    if (Platform::Node* moveBase = m_moveBase.Get()) {
        const glm::vec3 at = moveBase->LocalPosition();
        moveBase->SetLocalPosition({at.x, MoveBaseY(places), at.z});
    }
    FitContent(places);
}

// The division by column inside the cast is an integer one: 5 places in 2 columns at a spacing of
// 1 give 6 / 2 = 3, then 3 / 2 = 1.5. Raising column to 1 avoids a division by zero.
float NumberButton::MoveBaseY(int places) const {
    const int column = std::max(m_spriteButtonColumn, 1);
    return m_spriteButtonLayoutPosition.y * static_cast<float>((places + 1) / column) / static_cast<float>(column);
}

// Half a cell is added at each end because positions are centres. The left number's height stands
// for both numbers, measured from the move base, and counts as 0 when there is no text. An empty
// grid leaves the lowest row at 0.
NumberButton::Extent NumberButton::ContentExtent(int places) const {
    const float half = m_spriteButtonLayoutPosition.y * 0.5f;
    float lowest = 0.0f;
    for (const glm::vec2& p : LayoutPositionCalculator::GetPositions(places, m_spriteButtonColumn, m_spriteButtonLayoutPosition))
        lowest = std::min(lowest, p.y);
    Platform::TextBase* number = m_leftNumberText.Get();
    const float numberY = number ? number->AsComponent()->GetNode()->LocalPosition().y : 0.0f;
    return {MoveBaseY(places) + numberY + half, lowest - half};
}

// A grid taller than the card allows shrinks the content and centres it on the card, so a left number
// above ten stays on the card (and the card on the screen); a smaller one stands as drawn.
void NumberButton::FitContent(int places) {
    Platform::Node* content = m_content.Get();
    if (!content) return;
    const Extent extent = ContentExtent(places);
    const float height = extent.top - extent.bottom;
    const glm::vec3 at = content->LocalPosition();
    const glm::vec3 scale = content->LocalScale();
    // The height is in unscaled content units, so the present scale is applied before comparing: 8
    // units at scale 1 exceed a card height of 6.8 and give a fit of 0.85.
    if (height <= 0.0f || height * scale.y <= m_contentHeight) return;
    const float fit = m_contentHeight / height;
    // Dividing x by the old y scale keeps the content's proportions.
    content->SetLocalScale({scale.x * fit / scale.y, fit, scale.z});
    // Moves the scaled middle of the extent to 0: a top of 3 and a bottom of -5 have their middle
    // at -1, so at a fit of 0.85 the content rises by 0.85.
    content->SetLocalPosition({at.x, -fit * (extent.top + extent.bottom) * 0.5f, at.z});
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore3

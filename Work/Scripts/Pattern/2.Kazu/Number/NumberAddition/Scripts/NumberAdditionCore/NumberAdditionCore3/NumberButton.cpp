#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberButton.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionCoreFrame.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore3 {

PLATFORM_REGISTER_COMPONENT(NumberButton, NumberAdditionCore3NumberButton);

namespace {

// A group shorter than one row sits centred on its parent; a longer one keeps the grid's centring.
std::vector<glm::vec2> GroupPositions(const std::vector<glm::vec2>& grid, int count, int column) {
    std::vector<glm::vec2> out(grid.begin(), grid.begin() + std::min<size_t>(static_cast<size_t>(std::max(count, 0)), grid.size()));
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
    Frame::ShowNumber(m_leftNumberText.Get(), leftNumber);
    Frame::ShowNumber(m_rightNumberText.Get(), rightNumber);
    m_button->SetOnClick(std::move(onClick));

    const int places = maxNumber / addNumber;
    const std::vector<glm::vec2> grid = LayoutPositionCalculator::GetPositions(places, m_spriteButtonColumn, m_spriteButtonLayoutPosition);
    const int leftCount = leftNumber / addNumber, rightCount = rightNumber / addNumber;
    std::vector<SpriteButtonWithNumberSimple*> left = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), leftCount, m_leftSpriteButtonParent.Get(), GroupPositions(grid, leftCount, m_spriteButtonColumn));
    std::vector<SpriteButtonWithNumberSimple*> right = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), rightCount, m_rightSpriteButtonParent.Get(), GroupPositions(grid, rightCount, m_spriteButtonColumn));
    m_spriteButtons = Frame::Concat({left, right});
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite);

    if (Platform::Node* moveBase = m_moveBase.Get()) {
        const glm::vec3 at = moveBase->LocalPosition();
        const int column = m_spriteButtonColumn;
        moveBase->SetLocalPosition({at.x, m_spriteButtonLayoutPosition.y * static_cast<float>((places + 1) / column) / static_cast<float>(column), at.z});
    }
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore3

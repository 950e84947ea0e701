/*
 * Fits one answer grid together from a drawn panel, a tap area and a checkmark. The panel's cells,
 * the tap area and the checkmark's place follow from the same spacing and scale, so they stay
 * aligned when the side of the grid changes.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/AnswerButton.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::RotateGrid::RotateGrid1 {

PLATFORM_REGISTER_COMPONENT_SCOPED(AnswerButton, RotateGrid1AnswerButton, "RotateGrid1::AnswerButton");

void AnswerButton::Setup(int column, int row, int count, const std::vector<int>& cells, const std::vector<Platform::Color>& shapeColors,
                         const std::vector<Platform::Color>& outlineColors, float layoutSpacing, float scale, bool isRight, int rotateCount,
                         float borderSize, float outlineSize, std::function<void()> onClick) {
    m_shapePanel->Setup(column, count, cells, shapeColors, outlineColors, layoutSpacing, scale, isRight, rotateCount, borderSize, outlineSize);
    m_button->SetOnClick(std::move(onClick));
    // The distance between neighbouring cells on screen: spacing 1.4375 at scale 0.5 gives
    // 0.71875, so three columns make a tap area 2.15625 wide.
    const float s = layoutSpacing * scale;
    const float width = static_cast<float>(column) * s, height = static_cast<float>(row) * s;
    m_boxCollider2D->SetSize({width, height});
    Platform::Node* checkmark = m_tweenCheckmark->GetNode();
    const glm::vec3 local = checkmark->LocalPosition();
    // Measured from the grid's centre: width and height 4 with offset 0.5 give (1.5, -1.5). The
    // old z is kept so that the checkmark's depth does not change.
    checkmark->SetLocalPosition({width / 2.0f - m_checkmarkOffset, -height / 2.0f + m_checkmarkOffset, local.z});
}

}  // namespace MyProject::RotateGrid::RotateGrid1

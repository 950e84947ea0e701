/*
 * Fills an answer button with a grid of coloured squares cloned from one template picture. Setup
 * also wires the tap handler and scales the whole to suit the grid's larger side.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/DirectionCube1/DirectionCube1AnswerButton.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::DirectionCube::DirectionCube1 {

PLATFORM_REGISTER_COMPONENT_SCOPED(AnswerButton, DirectionCube1AnswerButton, "DirectionCube1::AnswerButton");

void AnswerButton::Setup(int width, int height, int cellCount, const std::vector<int>& cells, const std::vector<Platform::Color>& colors,
                         std::function<void()> onClick) {
    const int side = std::max(width, height);
    if (side < 1 || side > static_cast<int>(m_scales.size()))
        throw Platform::InvalidOperationException("the cube answer button has no scale for a grid of " + std::to_string(side));
    Platform::Node* parent = m_spriteRendererSource->GetNode()->Parent();
    // Rounds up so that a partly filled last row still counts when centring: 7 cells at width 3
    // give (7 + 2) / 3 = 3 rows.
    const int rows = (cellCount + width - 1) / width;
    m_cells.clear();
    for (int k = 0; k < cellCount; ++k) {
        Platform::SpriteRenderer* cell = Platform::Instantiate(m_spriteRendererSource.Get(), parent);
        const int column = k % width, row = k / width;
        // The middle of the grid sits at the origin: width 3 puts the columns at -1, 0 and 1
        // spacings, width 2 at -0.5 and 0.5.
        cell->GetNode()->SetLocalPosition({(static_cast<float>(column) - static_cast<float>(width - 1) / 2.0f) * m_layoutSpacing,
                                           (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * m_layoutSpacing, 0.0f});
        const int v = cells.at(static_cast<size_t>(k));
        // Empty cells are hidden but still stored, so an index into m_cells remains a grid
        // position.
        cell->GetNode()->SetActive(v > 0);
        if (v > 0) cell->SetColor(colors.at(static_cast<size_t>(v - 1)));
        m_cells.push_back(cell);
    }
    m_button->SetOnClick(std::move(onClick));
    const float scale = m_scales[static_cast<size_t>(side - 1)];
    glm::vec3 local = m_scaleBase->LocalScale();
    m_scaleBase->SetLocalScale({scale, scale, local.z});
}

}  // namespace MyProject::DirectionCube::DirectionCube1

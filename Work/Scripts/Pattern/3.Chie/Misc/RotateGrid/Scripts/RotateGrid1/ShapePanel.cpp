/*
 * Builds one grid out of sprite sources by cloning them: first the border lines in both
 * directions, then a shape and an outline for each cell. Setup checks its input, sizes and clones
 * the borders, then walks the cells once, colouring and turning both sprites of a cell together.
 * The two sprite lists run in step with the cells, so index i means the same cell in all three.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/ShapePanel.h"
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::RotateGrid::RotateGrid1 {

PLATFORM_REGISTER_COMPONENT_SCOPED(ShapePanel, RotateGrid1ShapePanel, "RotateGrid1::ShapePanel");

namespace {

void SetScaleXY(Platform::Node* node, float scale) { Sorvel::NodeExtensionMethods::SetLocalScale(node, glm::vec2(scale)); }

}  // namespace

// One right turn gives -90 and two left turns give 180; the result is not wrapped, so five right
// turns give -450.
float ShapePanel::Angle(bool isRight, int rotateCount) { return (isRight ? -90.0f : 90.0f) * static_cast<float>(rotateCount); }

void ShapePanel::Setup(int column, int count, const std::vector<int>& cells, const std::vector<Platform::Color>& shapeColors,
                       const std::vector<Platform::Color>& outlineColors, float layoutSpacing, float scale, bool isRight, int rotateCount,
                       float borderSize, float outlineSize) {
    // Tested before anything is cloned, since the loop below reads cells[i] for every i below
    // count. Cells past count are ignored.
    if (column < 1 || static_cast<int>(cells.size()) < count)
        throw Platform::InvalidOperationException("a grid of " + std::to_string(column) + " columns with " + std::to_string(cells.size()) +
                                                  " cells for " + std::to_string(count));
    // Both directions share this length, so the borders frame a square: 3 columns at border size
    // 1.5 give 4.5.
    const float length = static_cast<float>(column) * borderSize;
    m_columnBorderSpriteRendererSource->SetSize({m_columnBorderSpriteRendererSource->size().x, length});
    m_rowBorderSpriteRendererSource->SetSize({length, m_rowBorderSpriteRendererSource->size().y});
    CloneExtensionMethods::Clone(m_columnBorderSpriteRendererSource.Get(), column, layoutSpacing);
    CloneExtensionMethods::Clone(m_rowBorderSpriteRendererSource.Get(), column, 1, layoutSpacing);

    const float angle = Angle(isRight, rotateCount);
    m_shapes = CloneExtensionMethods::Clone(m_shapeSpriteRendererSource.Get(), count, column, layoutSpacing);
    m_outlines = CloneExtensionMethods::Clone(m_outlineSpriteRendererSource.Get(), count, column, layoutSpacing);
    for (int i = 0; i < count; ++i) {
        // An empty cell still has sprites and takes colour 0 from both lists. A kind beyond either
        // list, or a negative one made huge by the cast, makes at() throw.
        const size_t kind = static_cast<size_t>(cells[static_cast<size_t>(i)]);
        m_shapes[static_cast<size_t>(i)]->SetColor(shapeColors.at(kind));
        Sorvel::NodeExtensionMethods::SetLocalEulerAngleZ(m_shapes[static_cast<size_t>(i)]->GetNode(), angle);
        m_outlines[static_cast<size_t>(i)]->SetColor(outlineColors.at(kind));
        SetScaleXY(m_outlines[static_cast<size_t>(i)]->GetNode(), outlineSize);
        Sorvel::NodeExtensionMethods::SetLocalEulerAngleZ(m_outlines[static_cast<size_t>(i)]->GetNode(), angle);
    }
    SetScaleXY(m_scaleBase.Get(), scale);
}

}  // namespace MyProject::RotateGrid::RotateGrid1

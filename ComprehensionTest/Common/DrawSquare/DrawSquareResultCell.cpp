/*
 * Draws the result of a square-painting question as two panels of coloured squares, the model grid
 * and the child's painting. The cell reads the PaintedGrid from the result, clones both panels,
 * places and scales them, then gives each the shared colour list with its own list of indices. A
 * panel turns its indices into squares, and a square shows or hides its fill. The set-up awaits
 * nothing, so it runs through in one go.
 */
#include "ComprehensionTest/Common/DrawSquare/DrawSquareResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "ComprehensionTest/Common/DrawSquare/PaintedGrid.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareResultSquare, DrawSquareResultSquare);
PLATFORM_REGISTER_COMPONENT(DrawSquareResultPanel, DrawSquareResultPanel);
PLATFORM_REGISTER_COMPONENT(DrawSquareResultCell, DrawSquareResultCell);

void DrawSquareResultSquare::Setup(const std::optional<Platform::Color>& color) {
    if (Platform::UI::Image* fill = m_fill.Get()) {
        fill->GetNode()->SetActive(color.has_value());
        if (color) fill->SetColor(*color);
    }
}

bool DrawSquareResultSquare::IsFilled() const {
    const Platform::UI::Image* fill = m_fill.Get();
    return fill && fill->GetNode()->ActiveSelf();
}

// A hidden fill still gives the colour it last had, so only IsFilled tells whether the square is
// painted.
Platform::Color DrawSquareResultSquare::Color() const {
    const Platform::UI::Image* fill = m_fill.Get();
    return fill ? fill->color() : Platform::Color{};
}

void DrawSquareResultPanel::Setup(const std::vector<std::optional<Platform::Color>>& colors, const std::vector<int>& datas, int column) {
    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_sampleColorSquareSource.Get(), LayoutPositionCalculator::GetPositions(static_cast<int>(datas.size()), column, m_layoutPosition));
    // The data are indices into the colours: with datas {0, 2} the second square takes colors[2].
    // An index past the list throws from at(); one whose colour is none leaves its square empty.
    for (size_t i = 0; i < m_squares.size(); ++i) m_squares[i]->Setup(colors.at(static_cast<size_t>(datas[i])));
}

Platform::Task<> DrawSquareResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node*) {
    const auto result = CastExtensionMethods::To<PaintedGridResult>(resultData);
    const PaintedGrid grid = result->Grid();
    // Mirrored panels move apart with the grid: a square spacing of 40 and 4 columns give 160.
    m_panels = CloneExtensionMethods::Clone(m_panelSource.Get(), 2, m_isMirrored ? m_squareLayoutSpacing * static_cast<float>(grid.width) : m_panelLayoutSpacing);
    // m_panels stays in left-to-right order; a swap only changes which of the two is the model.
    const bool isSwapped = !m_isMirrored && result->Status().IsLeftHanded();
    m_modelPanel = m_panels[isSwapped ? 1 : 0];
    m_answerPanel = m_panels[isSwapped ? 0 : 1];
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *result);
    if (m_isMirrored) m_answerPanel->GetNode()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    if (m_scaleBy != PaintStageCheck::ScaleBy::NONE) {
        // Scaled by HEIGHT, a grid of 5 rows takes entry 2; at() throws when the table is too
        // short.
        const float scale = m_scales.at(static_cast<size_t>(PaintStageCheck::ScaleIndex(grid.width, grid.height, m_scaleBy)));
        for (DrawSquareResultPanel* panel : m_panels) {
            Platform::Node* node = panel->GetNode();
            node->SetLocalScale({scale, scale, node->LocalScale().z});
        }
    }
    m_modelPanel->Setup(grid.colors, grid.model, grid.width);
    m_answerPanel->Setup(grid.colors, grid.answer, grid.width);
    co_return;
}

}  // namespace MyProject

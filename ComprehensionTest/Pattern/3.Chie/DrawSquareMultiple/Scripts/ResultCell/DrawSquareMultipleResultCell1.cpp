/*
 * Shows the model grid and the child's painting as two panels cloned from one source. The cell
 * decides by handedness which clone is which, scales both alike and hands each its list of colour
 * indices; a panel lays out one square per index and looks up its colour, and the square puts that
 * colour on its image. Both panels get the same palette and column count, so they differ only in
 * their index lists.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/ResultCell/DrawSquareMultipleResultCell1.h"
#include <algorithm>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/ResultData/DrawSquareMultipleResultData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareMultipleResultSquare, DrawSquareMultipleResultSquare);
PLATFORM_REGISTER_COMPONENT(DrawSquareMultipleResultPanel, DrawSquareMultipleResultPanel);
PLATFORM_REGISTER_COMPONENT(DrawSquareMultipleResultCell1, DrawSquareMultipleResultCell1);

void DrawSquareMultipleResultSquare::Setup(const Platform::Color& color) {
    if (Platform::UI::Image* fill = m_fill.Get()) fill->SetColor(color);
}

Platform::Color DrawSquareMultipleResultSquare::Color() const {
    const Platform::UI::Image* fill = m_fill.Get();
    // Without an image this gives the default colour, which a caller can't tell from a fill of
    // that colour.
    return fill ? fill->color() : Platform::Color{};
}

void DrawSquareMultipleResultPanel::Setup(const std::vector<Platform::Color>& colors, const std::vector<int>& datas, int column) {
    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_sampleColorSquareSource.Get(), LayoutPositionCalculator::GetPositions(static_cast<int>(datas.size()), column, m_layoutPosition));
    // An index past the palette throws here instead of showing a wrong colour.
    for (size_t i = 0; i < m_squares.size(); ++i) m_squares[i]->Setup(colors.at(static_cast<size_t>(datas[i])));
}

Platform::Task<> DrawSquareMultipleResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node*) {
    const auto result = CastExtensionMethods::To<DrawSquareMultipleResultData>(resultData);
    const WisdomDrawSquare2::Stage& stage = result->SetupData().m_stageData;
    m_panels = CloneExtensionMethods::Clone(m_panelSource.Get(), 2, m_panelLayoutSpacing);
    const bool isLeftHanded = result->Status().IsLeftHanded();
    // m_panels keeps the clone order, and only the roles swap: for a left-handed child clone 1 is
    // the model and clone 0 the painting.
    m_modelPanel = m_panels[isLeftHanded ? 1 : 0];
    m_answerPanel = m_panels[isLeftHanded ? 0 : 1];
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *result);
    // A 3 x 5 grid has the longer side 5 and takes m_scales[3]; a longer side below 2 or beyond
    // the list throws.
    const float scale = m_scales.at(static_cast<size_t>(std::max(stage.Width(), stage.Height()) - 2));
    for (DrawSquareMultipleResultPanel* panel : m_panels) {
        Platform::Node* node = panel->GetNode();
        node->SetLocalScale({scale, scale, node->LocalScale().z});
    }
    m_modelPanel->Setup(result->SetupData().m_colors, stage.List(), stage.Width());
    m_answerPanel->Setup(result->SetupData().m_colors, result->Datas(), stage.Width());
    co_return;
}

}  // namespace MyProject

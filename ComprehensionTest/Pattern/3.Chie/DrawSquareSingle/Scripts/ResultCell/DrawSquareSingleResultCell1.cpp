/*
 * Fills the result cell that shows a model shape and the child's painting as two grids. The cell
 * clones two panels from one source, decides which is the model and which the answer, scales both
 * alike, and hands each a colour, a list of on/off flags and the stage's width. Each panel then
 * clones one square per flag, and the square shows or hides its fill. The panels have to exist
 * before anything else, since the later steps work on m_panels and the two role pointers.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/ResultCell/DrawSquareSingleResultCell1.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "ComprehensionTest/Common/DrawSquare/PaintStageCheck.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/ResultData/DrawSquareSingleResultData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareSingleResultSquare, DrawSquareSingleResultSquare);
PLATFORM_REGISTER_COMPONENT(DrawSquareSingleResultPanel, DrawSquareSingleResultPanel);
PLATFORM_REGISTER_COMPONENT(DrawSquareSingleResultCell1, DrawSquareSingleResultCell1);

void DrawSquareSingleResultSquare::Setup(const Platform::Color& color, bool isOn) {
    if (Platform::UI::Image* fill = m_fill.Get()) {
        fill->GetNode()->SetActive(isOn);
        fill->SetColor(color);
    }
}

void DrawSquareSingleResultPanel::Setup(const Platform::Color& color, const std::vector<bool>& datas, int column) {
    const int count = static_cast<int>(datas.size());
    // One position is requested per flag, wrapping after `column` squares, so square i belongs to
    // datas[i].
    m_squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sampleColorSquareSource.Get(),
                                                                          LayoutPositionCalculator::GetPositions(count, column, m_layoutPosition));
    for (size_t i = 0; i < m_squares.size(); ++i) m_squares[i]->Setup(color, datas[i]);
}

Platform::Task<> DrawSquareSingleResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node*) {
    const auto result = CastExtensionMethods::To<DrawSquareSingleResultData>(resultData);
    const WisdomFallShape1::ShapeData& stage = result->SetupData().m_stageData;
    // A mirrored pair stands one grid width apart, so the distance follows the stage: a spacing of
    // 20 and 4 columns give 80. Otherwise the distance is the same for every stage.
    m_panels = CloneExtensionMethods::Clone(m_panelSource.Get(), 2, m_isMirrored ? m_squareLayoutSpacing * static_cast<float>(stage.Width()) : m_panelLayoutSpacing);
    // The swap exchanges roles, not places: m_panels keeps its order, and index 1 becomes the
    // model.
    const bool isSwapped = !m_isMirrored && result->Status().IsLeftHanded();
    m_modelPanel = m_panels[isSwapped ? 1 : 0];
    m_answerPanel = m_panels[isSwapped ? 0 : 1];
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *result);
    // The half turn puts the first column on the right, so the flags can be passed in stage order
    // without reversing each row.
    if (m_isMirrored) m_answerPanel->GetNode()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    if (m_scaleBy != PaintStageCheck::ScaleBy::NONE) {
        // With scaling by height, a stage of 5 rows takes index 2; at() throws when m_scales has
        // no entry for the index.
        const float scale = m_scales.at(static_cast<size_t>(PaintStageCheck::ScaleIndex(stage, m_scaleBy)));
        for (DrawSquareSingleResultPanel* panel : m_panels) {
            Platform::Node* node = panel->GetNode();
            node->SetLocalScale({scale, scale, node->LocalScale().z});
        }
    }
    std::vector<bool> model;
    // Only the value 1 counts as a square of the shape; any other value leaves the square hidden.
    for (int value : stage.List()) model.push_back(value == 1);
    m_modelPanel->Setup(result->SetupData().m_color, model, stage.Width());
    m_answerPanel->Setup(result->SetupData().m_color, result->Datas(), stage.Width());
    co_return;
}

}  // namespace MyProject

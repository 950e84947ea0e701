/*
 * Builds the small drawings in which a result cell shows a question's model beside the lines that
 * were drawn. The free Setup at the end clones an area template twice, picks by handedness which
 * copy holds the model and fills both through DrawPointResultArea::Setup. That method clones dots
 * and lines under one parent node, joins the lines to the dot positions and turns the parent. An
 * area keeps pointers to its clones so that Clear can destroy them.
 */
#include "ComprehensionTest/Common/DrawPoint/DrawPointResultArea.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointResultDot, DrawPointResultDot);
PLATFORM_REGISTER_COMPONENT(DrawPointResultLine, DrawPointResultLine);
PLATFORM_REGISTER_COMPONENT(DrawPointResultArea, DrawPointResultArea);

void DrawPointResultLine::Setup(glm::vec2 dotPosition1, glm::vec2 dotPosition2, Platform::Color color) {
    Platform::UILineRenderer* line = m_lineRenderer.Get();
    if (!line) throw Platform::NullReferenceException("DrawPointResultLine.m_lineRenderer");
    line->SetPoints({dotPosition1, dotPosition2});
    line->SetColor(color);
}

void DrawPointResultArea::Setup(const DrawPoint::DrawPointStageData& stageData, const std::vector<glm::vec2>& dotPositions, float angle,
                                Platform::Color color) {
    Setup(stageData.DotCount(), dotPositions, stageData.LineDatas(), stageData.Width(), angle, color);
}

// Call Clear before filling an area again: both lists are overwritten here, and clones from an
// earlier call would stay in the scene with no pointer left to destroy them by.
void DrawPointResultArea::Setup(int dotCount, const std::vector<glm::vec2>& dotPositions,
                                const std::vector<DrawPoint::DrawPointStageLineData>& stageLineDatas, int columnCount, float angle,
                                Platform::Color color) {
    Platform::Node* parent = m_parent.Get();
    if (!parent || !m_dotSource || !m_lineSource) throw Platform::NullReferenceException("DrawPointResultArea: its parent and templates");
    m_dots = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_dotSource.Get(), dotCount, parent, dotPositions);
    m_lines = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_lineSource.Get(), static_cast<int>(stageLineDatas.size()), parent);
    // Positions run row by row: with 4 columns, point (2, 1) reads index 2 + 4 * 1 = 6. An index
    // past the end throws, but an x beyond the last column lands on the next row unnoticed.
    const auto at = [&](glm::ivec2 p) { return dotPositions.at(static_cast<size_t>(p.x + columnCount * p.y)); };
    for (size_t k = 0; k < m_lines.size(); ++k) m_lines[k]->Setup(at(stageLineDatas[k].Point1()), at(stageLineDatas[k].Point2()), color);
    // Dots and lines share this parent, so one turn about z moves them together and the positions
    // can stay unturned.
    glm::vec3 euler = parent->LocalEulerAngles();
    euler.z = angle;
    parent->SetLocalEulerAngles(euler);
}

void DrawPointResultArea::Clear() {
    for (DrawPointResultDot* dot : m_dots) Platform::Destroy(dot->GetNode());
    for (DrawPointResultLine* line : m_lines) Platform::Destroy(line->GetNode());
    m_dots.clear();
    m_lines.clear();
}

namespace DrawPointResultCells {

DrawPointResultPair Setup(const Platform::Component* cell, DrawPointResultArea* source, float spacing, const IComprehensionTestWorkPatternResultData& data,
                          const DrawPoint::DrawPointStageData& grid, const std::vector<glm::vec2>& positions,
                          const std::vector<DrawPoint::DrawPointStageLineData>& modelLines, const std::vector<DrawPoint::DrawPointStageLineData>& drawnLines,
                          float angle, Platform::Color color, bool mirrorRight) {
    if (!source) throw Platform::NullReferenceException("the result cell's area template");
    DrawPointResultPair pair;
    pair.areas = CloneExtensionMethods::Clone(source, 2, spacing);
    const bool isLeftHanded = data.Status().IsLeftHanded();
    // Areas run left to right, so a left-handed child gets the model from index 1 and the answer
    // from index 0.
    pair.model = pair.areas[isLeftHanded ? 1 : 0];
    pair.answer = pair.areas[isLeftHanded ? 0 : 1];
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, data);
    // Goes by place, not by role: for a left-handed child it is the model that gets turned. The
    // area's Setup changes only z, so this y turn survives it.
    if (mirrorRight) {
        Platform::Node* right = pair.areas[1]->GetNode();
        glm::vec3 euler = right->LocalEulerAngles();
        euler.y = 180.0f;
        right->SetLocalEulerAngles(euler);
    }
    pair.model->Setup(grid.DotCount(), positions, modelLines, grid.Width(), angle, color);
    pair.answer->Setup(grid.DotCount(), positions, drawnLines, grid.Width(), angle, color);
    return pair;
}

}  // namespace DrawPointResultCells

}  // namespace MyProject

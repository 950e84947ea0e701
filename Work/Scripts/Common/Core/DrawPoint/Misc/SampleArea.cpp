/*
 * Builds the model picture of a stage from two template objects, one for dots and one for lines,
 * and colours and turns it. The stage overload unpacks its data into the general one, which makes
 * the copies under the parent and keeps them in two lists. Clear destroys what those lists hold,
 * so it belongs before another Setup: the lists are overwritten there, and the earlier copies
 * would stay on screen with nothing pointing to them.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Misc/SampleArea.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"

namespace MyProject::DrawPoint {

PLATFORM_REGISTER_COMPONENT(DrawPointSampleDot, DrawPointSampleDot);
PLATFORM_REGISTER_COMPONENT(DrawPointSampleLine, DrawPointSampleLine);
// A short name other families may want: registered with its family.
PLATFORM_REGISTER_COMPONENT_SCOPED(SampleArea, DrawPointSampleArea, "DrawPoint::SampleArea");

void DrawPointSampleLine::Setup(glm::vec2 dotPosition1, glm::vec2 dotPosition2, Platform::Color color) {
    Platform::LineRenderer* line = m_lineRenderer.Get();
    if (!line) throw Platform::NullReferenceException("DrawPointSampleLine.m_lineRenderer");
    line->SetPositionCount(2);
    // Depth is zero for both ends; the x and y are the dot positions as given.
    line->SetPosition(0, {dotPosition1, 0.0f});
    line->SetPosition(1, {dotPosition2, 0.0f});
    line->SetStartColor(color);
    line->SetEndColor(color);
}

void SampleArea::Setup(const DrawPointStageData& stageData, const std::vector<glm::vec2>& dotPositions, float angle, Platform::Color color) {
    Setup(stageData.DotCount(), dotPositions, stageData.LineDatas(), stageData.Width(), angle, color);
}

void SampleArea::Setup(int dotCount, const std::vector<glm::vec2>& dotPositions, const std::vector<DrawPointStageLineData>& stageLineDatas,
                       int columnCount, float angle, Platform::Color color) {
    Platform::Node* parent = m_parent.Get();
    DrawPointSampleDot* dotSource = m_sampleDotSource.Get();
    DrawPointSampleLine* lineSource = m_sampleLineSource.Get();
    // All three references are checked before anything is created, so a missing one leaves no
    // half-built picture.
    if (!parent || !dotSource || !lineSource) throw Platform::NullReferenceException("SampleArea: its parent and model templates");
    m_sampleDots = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(dotSource, dotCount, parent, dotPositions);
    m_sampleLines = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(lineSource, static_cast<int>(stageLineDatas.size()), parent);
    // Positions are stored row by row: with 3 columns, point (1, 2) reads index 3 * 2 + 1 = 7. An
    // index past the list throws.
    const auto at = [&](glm::ivec2 p) { return dotPositions.at(static_cast<size_t>(columnCount * p.y + p.x)); };
    for (size_t k = 0; k < stageLineDatas.size(); ++k) m_sampleLines[k]->Setup(at(stageLineDatas[k].Point1()), at(stageLineDatas[k].Point2()), color);
    glm::vec3 euler = parent->LocalEulerAngles();
    euler.z = angle;
    parent->SetLocalEulerAngles(euler);
}

void SampleArea::Clear() {
    for (DrawPointSampleDot* dot : m_sampleDots) Platform::Destroy(dot->GetNode());
    for (DrawPointSampleLine* line : m_sampleLines) Platform::Destroy(line->GetNode());
    // Emptying the lists drops the pointers to destroyed objects, so a repeated Clear has nothing
    // to destroy.
    m_sampleDots.clear();
    m_sampleLines.clear();
}

}  // namespace MyProject::DrawPoint

#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/UILineRenderer.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"

namespace Platform {
class Node;
}

namespace MyProject {

// A dot of a result drawing.
class DrawPointResultDot final : public Sorvel::CacheableBehaviour {};

// A line of a result drawing on the result screen's canvas.
class DrawPointResultLine final : public Sorvel::CacheableBehaviour {
public:
    void Setup(glm::vec2 dotPosition1, glm::vec2 dotPosition2, Platform::Color color);
    Platform::UILineRenderer* LineRenderer() const { return m_lineRenderer.Get(); }

private:
    Platform::Ref<Platform::UILineRenderer> m_lineRenderer;

public:
    PLATFORM_FIELDS(DrawPointResultLine, m_lineRenderer)
};

// One small drawing of a result cell: dots at the positions and the given lines between them, turned
// with the question (m_parent).
class DrawPointResultArea final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const DrawPoint::DrawPointStageData& stageData, const std::vector<glm::vec2>& dotPositions, float angle, Platform::Color color);
    void Setup(int dotCount, const std::vector<glm::vec2>& dotPositions, const std::vector<DrawPoint::DrawPointStageLineData>& stageLineDatas,
               int columnCount, float angle, Platform::Color color);
    void Clear();

    const std::vector<DrawPointResultDot*>& Dots() const { return m_dots; }
    const std::vector<DrawPointResultLine*>& Lines() const { return m_lines; }
    Platform::Node* Parent() const { return m_parent.Get(); }

private:
    Platform::Ref<DrawPointResultDot> m_dotSource;
    Platform::Ref<DrawPointResultLine> m_lineSource;
    Platform::Ref<Platform::Node> m_parent;
    std::vector<DrawPointResultDot*> m_dots;
    std::vector<DrawPointResultLine*> m_lines;

public:
    PLATFORM_FIELDS(DrawPointResultArea, m_dotSource, m_lineSource, m_parent)
};

// The two drawings of a dot test's result cell, left to right as shown: the model on the left for a
// right-handed child, on the right for a left-handed one.
struct DrawPointResultPair {
    std::vector<DrawPointResultArea*> areas;
    DrawPointResultArea* model = nullptr;
    DrawPointResultArea* answer = nullptr;
};

namespace DrawPointResultCells {

// Two copies of source `spacing` apart, the cell's result items set up from data, the model lines in
// the model's copy and the drawn ones in the other, both on grid's dots at positions; mirrorRight turns
// the right-hand copy half a turn about y, as the mirror question showed it.
DrawPointResultPair Setup(const Platform::Component* cell, DrawPointResultArea* source, float spacing, const IComprehensionTestWorkPatternResultData& data,
                          const DrawPoint::DrawPointStageData& grid, const std::vector<glm::vec2>& positions,
                          const std::vector<DrawPoint::DrawPointStageLineData>& modelLines, const std::vector<DrawPoint::DrawPointStageLineData>& drawnLines,
                          float angle, Platform::Color color, bool mirrorRight);

}  // namespace DrawPointResultCells

}  // namespace MyProject

#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageLineData.h"

namespace Platform {
class Node;
}

namespace MyProject::DrawPoint {

class DrawPointStageData;

// A dot of the model picture.
class DrawPointSampleDot final : public Sorvel::CacheableBehaviour {};

// A line of the model picture, between two dot positions local to the model.
class DrawPointSampleLine final : public Sorvel::CacheableBehaviour {
public:
    void Setup(glm::vec2 dotPosition1, glm::vec2 dotPosition2, Platform::Color color);

private:
    Platform::Ref<Platform::LineRenderer> m_lineRenderer;
    PLATFORM_FIELDS(DrawPointSampleLine, m_lineRenderer)
};

// The model picture of a stage, drawn in the drawing grid's local coordinates when both use the same
// dot positions. Stage points are not checked here: the stage's read refuses points off its grid.
class SampleArea final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const DrawPointStageData& stageData, const std::vector<glm::vec2>& dotPositions, float angle, Platform::Color color);
    // Turns only the model (m_parent) by angle degrees about z.
    void Setup(int dotCount, const std::vector<glm::vec2>& dotPositions, const std::vector<DrawPointStageLineData>& stageLineDatas,
               int columnCount, float angle, Platform::Color color);
    void Clear();

    const std::vector<DrawPointSampleDot*>& SampleDots() const { return m_sampleDots; }
    const std::vector<DrawPointSampleLine*>& SampleLines() const { return m_sampleLines; }

private:
    Platform::Ref<DrawPointSampleDot> m_sampleDotSource;
    Platform::Ref<DrawPointSampleLine> m_sampleLineSource;
    Platform::Ref<Platform::Node> m_parent;
    std::vector<DrawPointSampleDot*> m_sampleDots;
    std::vector<DrawPointSampleLine*> m_sampleLines;
    PLATFORM_FIELDS(SampleArea, m_sampleDotSource, m_sampleLineSource, m_parent)
};

}  // namespace MyProject::DrawPoint

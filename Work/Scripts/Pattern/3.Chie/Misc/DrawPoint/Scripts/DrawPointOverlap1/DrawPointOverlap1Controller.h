#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointAnswer.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointComponent.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/SampleArea.h"

namespace MyProject {
class IWorkMixScene;
class WorkDrawPointOverlap1PatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::DrawPoint::DrawPointOverlap1 {

// Two models side by side; the child draws on the grid the figure they make laid on top of each other,
// every line of either once. A line both models have is right however often it is drawn.
// Table "tasks": the pattern ids each task may draw from; table "patterns": the two stages of a pattern.
class DrawPointOverlap1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and row: a task without a pattern or with a pattern that
    // has no row, a pattern whose stage file is missing or cannot be played, two stages of different
    // grids, or a grid the screen has no spacing for.
    static void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                      const MasterTableObject<WorkDrawPointOverlap1PatternMaster>& patterns, const std::string& patternsName);
    // The dot spacing of a Width x Height grid; ArgumentOutOfRangeException for a grid without one.
    float LayoutSpacing(int width, int height) const;

    const std::vector<DrawPointDot*>& Dots() const { return m_dots; }

    Platform::Ref<DrawPointComponent> m_drawPointComponent;
    std::vector<Platform::Ref<SampleArea>> m_sampleAreas;
    Platform::Ref<DrawPointDot> m_dotSource;
    Platform::Ref<Platform::Node> m_dotParent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_scale_2_2 = 4.5f;
    float m_scale_2_3 = 3.0f;
    float m_scale_3_3 = 3.0f;
    float m_scale_3_4 = 3.0f;
    float m_scale_4_4 = 3.0f;

private:
    Platform::Task<> AnswerAsync(DrawPointDot* startDot, DrawPointDot* endDot, DrawPointLine* line);

    IWorkMixScene* m_scene = nullptr;
    std::optional<DrawPointAnswer> m_answer;
    std::vector<DrawPointLine*> m_drawnLines;
    std::vector<DrawPointDot*> m_dots;

public:
    PLATFORM_FIELDS(DrawPointOverlap1Controller, m_drawPointComponent, m_sampleAreas, m_dotSource, m_dotParent, m_dragTutorial, m_scale_2_2,
                    m_scale_2_3, m_scale_3_3, m_scale_3_4, m_scale_4_4)
};

}  // namespace MyProject::DrawPoint::DrawPointOverlap1

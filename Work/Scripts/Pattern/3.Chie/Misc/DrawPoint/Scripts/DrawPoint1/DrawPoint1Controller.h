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
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::DrawPoint::DrawPoint1 {

// Copy the model beside the grid by joining its dots. Every line that reaches a dot is judged at once:
// a wrong one is a miss, a right one stays, and the task is answered once the whole figure is drawn.
// Table "tasks": the stage ids each task may draw from.
class DrawPoint1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task without a stage id, or the task and the
    // stage file that is missing or cannot be played.
    static void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName);

    const std::vector<DrawPointDot*>& Dots() const { return m_dots; }

    Platform::Ref<DrawPointComponent> m_drawPointComponent;
    Platform::Ref<SampleArea> m_sampleArea;
    Platform::Ref<DrawPointDot> m_dotSource;
    Platform::Ref<Platform::Node> m_dotParent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    std::string m_audioClip;
    float m_scale = 9.0f;

private:
    Platform::Task<> AnswerAsync(DrawPointDot* startDot, DrawPointDot* endDot, DrawPointLine* line);

    IWorkMixScene* m_scene = nullptr;
    std::optional<DrawPointAnswer> m_answer;
    std::vector<DrawPointLine*> m_drawnLines;
    std::vector<DrawPointDot*> m_dots;

public:
    PLATFORM_FIELDS(DrawPoint1Controller, m_drawPointComponent, m_sampleArea, m_dotSource, m_dotParent, m_dragTutorial, m_audioClip, m_scale)
};

}  // namespace MyProject::DrawPoint::DrawPoint1

#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class ButtonEvent;
class IWorkMixScene;
class JigsawTaskMaster;

namespace Jigsaw {

class JigsawController;

// One task of the template jigsaw: the task's jigsaw template is loaded and copied under this node;
// the child places every tile and presses the finish button. There is no wrong answer.
class WorkJigsawController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<JigsawTaskMaster>;

    // The first row of the mission and task; InvalidOperationException naming the table, mission and task without one.
    static const JigsawTaskMaster& TaskRow(const TaskTable& table, const std::string& tableName, int missionNumber, int taskNumber);

    JigsawController* Jigsaw() const { return m_jigsaw; }

    Platform::Ref<ButtonEvent> m_clearButton;
    std::string m_audioClip;
    // The folder of the jigsaw templates among the built-in resources.
    std::string m_templateFolder = "Work/Jigsaw";
    PLATFORM_FIELDS(WorkJigsawController, m_clearButton, m_audioClip, m_templateFolder)

private:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> FinishAsync();

    IWorkMixScene* m_scene = nullptr;
    int m_missionNumber = 0;
    int m_taskNumber = 0;
    JigsawController* m_jigsaw = nullptr;
};

}  // namespace Jigsaw
}  // namespace MyProject

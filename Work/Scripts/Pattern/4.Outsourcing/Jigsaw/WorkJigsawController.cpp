/*
 * Runs one jigsaw task from loading to answer. SetupAsync finds the task's row, loads the template
 * it names, copies that under this node and gives the copy its touch area, camera, sound and clear
 * button. When the jigsaw reports completion, FinishAsync waits briefly and answers the scene.
 * m_scene has to be set before the callback can fire, because FinishAsync uses it unchecked.
 */
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/WorkJigsawController.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Jigsaw/JigsawController.h"

namespace MyProject::Jigsaw {

PLATFORM_REGISTER_COMPONENT(WorkJigsawController, WorkJigsawController);

// Scans the table in order. The result refers to the found row, so use it only while the table is
// alive.
const JigsawTaskMaster& WorkJigsawController::TaskRow(const TaskTable& table, const std::string& tableName, int missionNumber, int taskNumber) {
    for (const JigsawTaskMaster& row : table)
        if (row.MissionNumber() == missionNumber && row.TaskNumber() == taskNumber) return row;
    throw Platform::InvalidOperationException(tableName + ": no jigsaw for mission " + std::to_string(missionNumber) + " task " +
                                              std::to_string(taskNumber));
}

Platform::Task<> WorkJigsawController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_missionNumber = setupData.MissionNumber().Value();
    m_taskNumber = setupData.TaskNumber();
    const JigsawTaskMaster& row =
        TaskRow(setupData.Tables().Get<JigsawTaskMaster>("tasks"), setupData.Row().TablePath("tasks"), m_missionNumber, m_taskNumber);
    setupData.SetRowTitle({});

    // The path is a string of its own, built before the first co_await, after which neither the
    // row nor setupData is read. With the default folder a template named A gives Work/Jigsaw/A.
    const std::string path = m_templateFolder + "/" + row.TemplateName();
    // Bound to this node: the load is cancelled, and the asset let go, with the task.
    auto handle = AssetLoader::LoadFromResourcesAsync<Platform::TemplateAsset>(this, path);
    auto load = handle->Task();
    const std::shared_ptr<Platform::TemplateAsset> loaded = co_await load;
    if (!loaded) throw Platform::InvalidOperationException("no jigsaw template " + path);
    Platform::Node* copy = Platform::Instantiate(loaded->Get(), transform());
    m_jigsaw = copy->GetComponent<JigsawController>();
    if (!m_jigsaw) throw Platform::InvalidOperationException("the jigsaw template " + path + " has no JigsawController at its root");

    // The callback is an ordinary function, so it starts the coroutine and lets it run on without
    // awaiting it.
    m_jigsaw->OnComplete = [this] { FinishAsync().Forget(); };
    Sorvel::SingleTouchEventExtensionMethods::SetData(m_jigsaw->SingleTouchEvent(), &m_scene->WorkArea());
    m_jigsaw->SetCamera(m_scene->WorkArea().Camera());
    m_jigsaw->SetAudioClip(m_audioClip);
    m_jigsaw->SetClearButton(m_clearButton.Get());
    // The button is optional. It starts with no width or height and so can't be seen, while its
    // depth scale is kept.
    if (ButtonEvent* button = m_clearButton.Get()) {
        const glm::vec3 scale = button->GetNode()->LocalScale();
        button->GetNode()->SetLocalScale({0.0f, 0.0f, scale.z});
    }
}

Platform::Task<> WorkJigsawController::FinishAsync() {
    // The local holds the block until the coroutine ends, so it covers both the delay and the
    // answer.
    auto block = TapBlocker::Block("WorkJigsaw.Finish");
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Jigsaw

/*
 * Finds the table row of the current mission and task, loads the line picture it names and
 * instantiates it under this node. The picture brings its own task controller and tracer, and
 * setup only connects them to the scene: the last stroke stops the title speech and answers the
 * task. The completion handler is in place before the tracer receives the scene. Colour comes
 * last, one frame after the picture is made. A missing row, picture or component ends the setup
 * with an exception.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine1/TraceLineController.h"

#include <memory>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceTemplate.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Waits.h"
#include "Base/Master/TraceLineMaster/Master/Generated/Scripts/Runtime/TraceLineMasters.h"

namespace MyProject::TraceLine {

PLATFORM_REGISTER_COMPONENT(TraceLineController, TraceLineController);

const TraceLineTaskMaster& TraceLineController::TaskRow(const MasterTableObject<TraceLineTaskMaster>& table, const std::string& name,
                                                        int missionNumber, int taskNumber) {
    // Both numbers must match. The result refers to a row inside the table, so the table has to
    // outlive every use of it.
    for (const TraceLineTaskMaster& row : table)
        if (row.MissionNumber() == missionNumber && row.TaskNumber() == taskNumber) return row;
    throw Platform::InvalidOperationException(name + ": no row for mission " + std::to_string(missionNumber) + " task " +
                                              std::to_string(taskNumber));
}

Platform::Task<> TraceLineController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const TraceLineTaskMaster& row = TaskRow(setupData.Tables().Get<TraceLineTaskMaster>("tasks"), setupData.Row().TablePath("tasks"),
                                             setupData.MissionNumber().Value(), setupData.TaskNumber());
    auto handle = AssetLoader::LoadFromResourcesAsync<Platform::TemplateAsset>(this, row.TemplatePath());
    auto load = handle->Task();
    const std::shared_ptr<Platform::TemplateAsset> asset = co_await load;
    // Checked before the asset is dereferenced, so a failed load leaves nothing instantiated.
    if (!asset) throw Platform::InvalidOperationException("no line picture " + row.TemplatePath());
    Platform::Node* picture = Platform::Instantiate(*asset, GetNode());
    m_picture = picture;

    // The task controller must sit on the picture's root node, while the tracer may sit deeper in
    // it.
    auto* task = picture->GetComponent<TraceLineTaskController>();
    auto* tracer = picture->GetComponentInChildren<SplineGroup::SplineGroupTracer>();
    if (!task || !tracer) throw Platform::NullReferenceException("the line picture " + row.TemplatePath() + " has no tracer and task controller");
    // The handler below captures this pointer and not the controller, so the scene has to live as
    // long as the picture can still report completion.
    IWorkMixScene* scene = setupData.WorkMixScene();
    // No wait after the last stroke: the host's own transition follows at once.
    task->OnCompleteTask = [scene] {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        scene->Answer().Forget();
    };
    tracer->SetData(*scene);
    setupData.SetTitleText(row.TitleText(), row.SpeechFile());

    // The renderer makes its lines on its first frame; they take the run's colour after it.
    co_await Platform::NextFrame(GetNode()->DestroyToken());
    // The renderer is looked for on the tracer's own node and is optional: without one the picture
    // is left in the colours it has.
    if (auto* renderer = tracer->GetNode()->GetComponent<SplineGroup::SplineGroupRenderer>()) TraceTemplate::Apply(*renderer);
}

}  // namespace MyProject::TraceLine

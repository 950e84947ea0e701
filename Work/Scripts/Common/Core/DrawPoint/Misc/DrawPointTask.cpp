/*
 * Holds the steps shared by the point-drawing works, from reading the task table to taking a
 * finished line. TaskRow checks the table and finds the task, and CheckedStage turns a pattern id
 * into a parsed stage. PlaceDots then builds the grid that PlayInDots brings in, and SetUpGesture
 * connects touches to the answer. State stays with the caller: these functions only change the
 * answer, lines and components passed to them.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointTask.h"
#include <algorithm>
#include <cmath>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointAnswer.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointDot.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointLine.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointLoader.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"

namespace MyProject::DrawPoint::DrawPointTask {

DrawPointStageData CheckedStage(int patternId, const std::string& where) {
    const std::string path = DrawPointLoader::Path(patternId);
    const auto file = Platform::Resources::Load<Platform::TextAsset>(path);
    // Thrown outside the try block, so the prefix is not added a second time by the handler below.
    if (!file) throw Platform::InvalidOperationException(where + "no stage file " + path);
    try {
        return DrawPointStageData::Parse(Sorvel::GZipCompressor::Decompress(file->bytes(), path), path);
    } catch (const Platform::Exception& e) {
        // Failures of both unpacking and parsing end up here and leave as one exception type, with
        // the table and task put before the original message.
        throw Platform::InvalidOperationException(where + e.what());
    }
}

void CheckTasks(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no stage");
        // The parsed stage is dropped; the call is made only for the exception it throws on a bad
        // file.
        for (const int id : task.PatternIds()) CheckedStage(id, where);
    }
}

const WorkTaskPatternMaster& TaskRow(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    // Runs before the lookup and covers the whole table, so a broken stage of another task also
    // stops the work here.
    tables.CheckOnce([&] { CheckTasks(tasks, row.TablePath("tasks")); });
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    return *task;
}

void SetUpGesture(DrawPointComponent& component, IWorkMixScene* scene, Platform::Color color, DragTutorial& hint,
                  const std::optional<DrawPointAnswer>& answer, DrawPointComponent::OnHitDelegate onHit) {
    // The hint and the answer are captured by reference, so both must outlive the component's use
    // of these callbacks. The optional is read anew at every judgement: the caller may replace the
    // answer without another Setup, but it must hold a value whenever a line reaches a dot.
    component.Setup(
        scene, color, [&hint](DrawPointDot*) { hint.Stop(); }, std::move(onHit),
        [&answer](DrawPointDot* start, DrawPointDot* end) { return answer->IsCorrect(start->Point(), end->Point()); });
}

float Angle(const DrawPointStageData& stage) {
    // Zero is among the four choices, so a stage that asks for rotation can still come out
    // unturned.
    return stage.IsRandomRotate() ? static_cast<float>(Sorvel::RandomUtils::RandomAt(std::vector<int>{0, 90, 180, 270})) : 0.0f;
}

std::vector<DrawPointDot*> PlaceDots(DrawPointDot* source, Platform::Node* parent, const DrawPointStageData& stage,
                                     const std::vector<glm::vec2>& positions, float angle) {
    std::vector<DrawPointDot*> dots = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, stage.DotCount(), positions);
    // Row by row numbering: with Width 3, copy 5 gets the point (2, 1).
    for (int i = 0; i < stage.DotCount(); ++i) dots[static_cast<size_t>(i)]->Setup(i % stage.Width(), i / stage.Width());
    // Only z is replaced; the parent keeps its x and y angles.
    glm::vec3 euler = parent->LocalEulerAngles();
    euler.z = angle;
    parent->SetLocalEulerAngles(euler);
    return dots;
}

void PlayInDots(const std::vector<DrawPointDot*>& dots, DragTutorial& hint, bool showHint) {
    std::vector<DrawPointDot*> order = dots;
    std::stable_sort(order.begin(), order.end(), [](DrawPointDot* a, DrawPointDot* b) {
        const glm::vec3 pa = a->position(), pb = b->position();
        constexpr float kSameRow = 0.01f;
        // Rotation leaves tiny differences in y between dots of one row, which a plain comparison
        // would take for separate rows. Heights 1.000 and 1.004 count as one row here and are
        // ordered by x. Rows must stand further apart than this tolerance.
        if (std::abs(pa.y - pb.y) > kSameRow) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    TweenSequenceInExtensionMethods::TweenSequenceIn(order);
    // Uses the grid order, not the sorted one. The third dot is (2, 0) on a grid three wide but
    // (0, 1) on one two wide. Fewer than three dots throw here, even with the hint off.
    hint.Setup(showHint, dots.at(0), dots.at(2));
}

void TakeRightLine(DrawPointAnswer& answer, std::vector<DrawPointLine*>& drawnLines, const DrawPointDot& startDot, const DrawPointDot& endDot,
                   DrawPointLine* line) {
    answer.Draw(startDot.Point(), endDot.Point());
    // Added before the repeats are collected, so the new line takes part in the comparison. Lines
    // returned as repeats lose their whole node, and the caller must not use them afterwards.
    drawnLines.push_back(line);
    for (DrawPointLine* repeat : DrawPointAnswer::TakeRepeats(drawnLines)) Platform::Destroy(repeat->GetNode());
}

}  // namespace MyProject::DrawPoint::DrawPointTask

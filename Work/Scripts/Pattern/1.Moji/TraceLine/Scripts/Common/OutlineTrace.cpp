/*
 * Prepares an outline trace in two steps that the caller runs in order: Find resolves the task to
 * a pattern row and its picture, and Build turns the loaded sprite into the line to trace. The
 * same row places both the sprite and the outline points, which keeps the line on the picture's
 * edge. Data errors surface as MasterDataException in Find, before anything on the screen changes.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/Common/OutlineTrace.h"

#include <algorithm>
#include <utility>
#include "Base/Master/TraceLineMaster/Master/Generated/Scripts/Runtime/TraceLineMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/Data/IColorMarker.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceTemplate.h"
#include "Base/Scripts/UI/Setter/SetLineRendererWidthComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::TraceLine::OutlineTrace {

// Stops at the first problem. Pattern ids are checked for duplicates first, since the later
// lookups go by id alone. Every pattern row needs a picture, even one that no task names, and a
// task with an empty id list is rejected because an id has to be drawn from it.
void CheckTables(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                 const MasterTableObject<TraceLine3PatternMaster>& patterns, const std::string& patternsName) {
    KanaTaskTable::CheckUniquePatternIds(patterns, patternsName);
    for (const TraceLine3PatternMaster& row : patterns)
        if (!CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(row.CommonSpriteId()))
            throw MasterDataException(patternsName + ": pattern " + std::to_string(row.PatternId()) + ": no picture " + row.CommonSpriteId());
    for (const WorkTaskPatternMaster& task : tasks) {
        if (task.PatternIds().empty()) throw MasterDataException(tasksName + ": task " + std::to_string(task.TaskId()) + ": no pattern");
        for (int id : task.PatternIds())
            if (!KanaTaskTable::PatternRowIn(patterns, patternsName, id))
                throw MasterDataException(tasksName + ": task " + std::to_string(task.TaskId()) + ": no pattern " + std::to_string(id));
    }
}

Pattern Find(const WorkMixPatternSetupData& setupData, const std::function<int(const WorkTaskPatternMaster&)>& drawId) {
    const auto& patterns = setupData.Tables().Get<TraceLine3PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    // The patterns are fetched before this call so that the check can compare both tables when
    // FindTaskRow runs it.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName) {
            CheckTables(tasks, tasksName, patterns, patternsName);
        });
    const int id = drawId(task);
    Pattern pattern;
    // The table check covers the ids listed in the task rows, but drawId may return any number, so
    // the row and its picture are tested again here.
    pattern.row = KanaTaskTable::PatternRowIn(patterns, patternsName, id);
    if (!pattern.row) throw MasterDataException(patternsName + ": no pattern " + std::to_string(id));
    pattern.picture = CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(pattern.row->CommonSpriteId());
    if (!pattern.picture) throw MasterDataException(patternsName + ": pattern " + std::to_string(id) + ": no picture " + pattern.row->CommonSpriteId());
    return pattern;
}

// Each 2D corner gets z 0 before the row maps it. Reversal comes after the shift: if the shifted
// order is A, B, C, D, the reversed line runs D, C, B, A, so the point that came first ends up
// last.
std::vector<glm::vec3> TracedPoints(const std::vector<glm::vec2>& corners, const TraceLine3PatternMaster& row, int start, bool reversed) {
    std::vector<glm::vec3> points;
    for (glm::vec2 corner : Sorvel::EnumerableExtensionMethods::ShiftRight(corners, start)) points.push_back(row.TransformPoint(glm::vec3(corner, 0.0f)));
    if (reversed) std::reverse(points.begin(), points.end());
    return points;
}

// Brighten takes the amount to add, hence the minus sign: a Bright of 0.2 is passed as -0.2 and
// darkens the colour.
Platform::Color LineColor(const TraceLine3PatternMaster& row) { return Sorvel::ColorExtensionMethods::Brighten(row.Color(), -row.Bright()); }

void Build(const Screen& screen, const std::shared_ptr<Platform::Sprite>& sprite, const TraceLine3PatternMaster& row, bool reversed,
           IWorkMixScene& scene, std::function<void()> onComplete) {
    // Tested before anything else because the next step dereferences the sprite.
    if (!sprite) throw Platform::InvalidOperationException("no picture for pattern " + std::to_string(row.PatternId()));
    const std::vector<glm::vec2> corners = OutlineSpline::Corners(*sprite);
    const int start = Sorvel::RandomUtils::Range(static_cast<int>(corners.size()));
    // The knots must be in the container before the renderer receives the group below, because it
    // draws a copy; knots set later would not be in that copy.
    OutlineSpline::SetKnots(*screen.container, TracedPoints(corners, row, start, reversed));

    Platform::Node* picture = screen.picture->GetNode();
    // Only x and y come from the row. The node keeps its own z, so its depth relative to other
    // nodes does not change.
    picture->SetLocalPosition(glm::vec3(row.Position(), picture->LocalPosition().z));
    picture->SetLocalEulerAngles({0.0f, 0.0f, row.Angle()});
    picture->SetLocalScale({row.Scale(), row.Scale(), 1.0f});
    screen.picture->SetSprite(sprite);

    screen.renderer->SetSplineGroupTemplate(screen.group);
    screen.tracer->SetData(scene);
    // The start handler runs after this function has returned, so it keeps a pointer to the scene,
    // which must outlive the events.
    IWorkMixScene* host = &scene;
    screen.events->OnStart = [host] { IWorkMixSceneExtensionMethods::StopSpeechTitleText(*host); };
    screen.events->OnCompleteTask = std::move(onComplete);

    // Colour and width come last because they are applied to the parts found under the renderer,
    // which has its template by now.
    const Platform::Color color = LineColor(row);
    for (TraceTemplate* part : screen.renderer->GetNode()->GetComponentsInChildren<TraceTemplate>(true))
        for (IColorMarker* marker : part->GetNode()->GetComponentsInChildren<IColorMarker>(true)) marker->Apply(color);
    SetLineRendererWidthComponentExtensionMethods::SetLineRendererWidthAll(screen.renderer, row.Width());
}

}  // namespace MyProject::TraceLine::OutlineTrace

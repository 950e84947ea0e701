#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Color.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
class SplineContainer;
}  // namespace Platform
namespace SplineGroup {
class SplineGroup;
class SplineGroupRenderer;
class SplineGroupTracer;
}  // namespace SplineGroup

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class TraceLine3PatternMaster;
class WorkMixPatternSetupData;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::TraceLine {

class TraceLineTaskController;

// What the two outline tracing works share: a picture's outline, placed, turned and scaled by a
// pattern row and started at a random corner in a random direction, becomes the traced line.
namespace OutlineTrace {

// The screen's pieces the outline goes through.
struct Screen {
    Platform::SpriteRenderer* picture = nullptr;
    Platform::SplineContainer* container = nullptr;       // receives the outline
    SplineGroup::SplineGroup* group = nullptr;            // holds the container; the renderer draws a copy
    TraceLineTaskController* events = nullptr;
    SplineGroup::SplineGroupTracer* tracer = nullptr;
    SplineGroup::SplineGroupRenderer* renderer = nullptr;
};

// The task's pattern row (from the row's "patterns", id drawn by drawId from the task row of "tasks")
// and its picture. The tables are checked once a work scene: every pattern id a task names has a row,
// every row a catalogue picture.
struct Pattern {
    const TraceLine3PatternMaster* row = nullptr;
    const CommonSpriteMaster* picture = nullptr;
};
Pattern Find(const WorkMixPatternSetupData& setupData, const std::function<int(const WorkTaskPatternMaster&)>& drawId);
// That check: MasterDataException naming the table, the task or pattern and what is missing.
void CheckTables(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                 const MasterTableObject<TraceLine3PatternMaster>& patterns, const std::string& patternsName);

// The traced points: the corners rotated right by start (corner start comes first), mapped by the
// row's TransformPoint, in reverse order when reversed.
std::vector<glm::vec3> TracedPoints(const std::vector<glm::vec2>& corners, const TraceLine3PatternMaster& row, int start, bool reversed);
// The row's colour with its value lowered by Bright.
Platform::Color LineColor(const TraceLine3PatternMaster& row);

// Lays the outline of the sprite, from a random corner in the given direction, into the container,
// puts the sprite where the row places it, has the renderer draw the outline at the row's width and
// colour and the tracer follow touches in the scene's work area. Starting the trace stops the title
// voice; completing it runs onComplete.
void Build(const Screen& screen, const std::shared_ptr<Platform::Sprite>& sprite, const TraceLine3PatternMaster& row, bool reversed,
           IWorkMixScene& scene, std::function<void()> onComplete);

}  // namespace OutlineTrace
}  // namespace MyProject::TraceLine

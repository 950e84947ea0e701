/*
 * Gives the work player one answer finder for tracing tasks and registers it for the controller
 * classes listed at the end. The finder looks up the task's renderer on each call and keeps
 * nothing, so one finder can serve task after task. A right answer follows the strokes through the
 * player; a wrong one draws a line away from them, and wrongTaken then reads the tracer's state to
 * see that the stroke moved nothing.
 */
#include "Tests/Work/Pattern/1.Moji/TraceLine/TraceLineFinders.h"

#include <vector>
#include <glm/vec3.hpp>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::TraceLineFinders {

namespace {
const SplineGroup::SplineGroupRenderer* Renderer(Platform::Node* task) {
    return task ? task->GetComponentInChildren<SplineGroup::SplineGroupRenderer>() : nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Lines() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* renderer = Renderer(task);
        const Platform::Camera* camera = Platform::Camera::main();
        if (!renderer || !renderer->GetSplineGroup() || !camera) return false;
        if (isRight) {
            player.TraceStrokes(*renderer, *camera);
            return true;
        }
        // The lines keep above y -3; the stroke runs well below them.
        std::vector<glm::vec2> stroke;
        // Twenty-one points from x -5 to 5, half a unit apart, turned from world to screen points
        // because the player draws on the screen.
        for (int i = -10; i <= 10; ++i) stroke.push_back(glm::vec2(camera->WorldToScreenPoint(glm::vec3(0.5f * static_cast<float>(i), -4.4f, 0))));
        player.DrawStrokes({stroke});
        player.Step(10);
        return true;
    };
    finder.wrongTaken = [](Platform::Node* task) {
        const auto* renderer = Renderer(task);
        const auto* tracer = renderer ? renderer->GetNode()->GetComponent<SplineGroup::SplineGroupTracer>() : nullptr;
        // A task with no renderer or no tracer gives false, so a wrong stroke counts only where a
        // tracer is there to ignore it.
        return tracer && tracer->State() != SplineGroup::SplineGroupTracer::TraceState::Complete && tracer->CurrentPosition() == 0;
    };
    return finder;
}

}  // namespace MyProject::TraceLineFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"TraceLine2Controller", {&TraceLineFinders::Lines, WorkResult::AllCorrect}},
    {"TraceLine3Controller", {&TraceLineFinders::Lines, WorkResult::AllCorrect}},
    {"TraceLine4Controller", {&TraceLineFinders::Lines, WorkResult::AllCorrect}},
    {"TraceLineController", {&TraceLineFinders::Lines, WorkResult::AllCorrect}},
    {"TraceNumberCoreController", {&TraceLineFinders::Lines, WorkResult::AllCorrect}},
    {"TraceNumberSampleController", {&TraceLineFinders::Lines, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

/*
 * Plays the kana tracing works by sending strokes to the player, either along the open field's own
 * strokes or as a stray line beside it. Each finder hands the player an answer function and a
 * check that a wrong stroke left the field alone. Both find the field anew through the task's
 * tracers at every call, because a word replaces its field from character to character. The
 * single-field finder traces once; the word finder repeats that and waits between characters until
 * the next field is open and untouched. The table at the end ties the finders to controller class
 * names.
 */
#include "Tests/Work/Pattern/1.Moji/TraceKana/TraceKanaFinders.h"

#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/TraceCharacterWordCore/TraceCharacterWordCoreController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::TraceKanaFinders {

namespace {

using SplineGroup::SplineGroupRenderer;
using SplineGroup::SplineGroupTracer;

// The field being traced: the active tracer under the task that has not finished (a word's fresh
// field once its cover is gone; the word's inactive source is skipped).
SplineGroupTracer* OpenTracer(Platform::Node* task) {
    // A missing task counts as having no open field, so the callers need no null check of their
    // own.
    if (!task) return nullptr;
    // The first match in the order of the node tree wins; a tracer that is complete but still
    // shown is passed over.
    for (SplineGroupTracer* tracer : task->GetComponentsInChildren<SplineGroupTracer>())
        if (tracer->GetNode()->ActiveInHierarchy() && tracer->State() != SplineGroupTracer::TraceState::Complete) return tracer;
    return nullptr;
}

// Returns false without drawing when there is no open field, no spline group on it or no main
// camera, so a caller can tell that nothing was played.
bool TraceOpenField(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task) {
    SplineGroupTracer* tracer = OpenTracer(task);
    const Platform::Camera* camera = Platform::Camera::main();
    const auto* renderer = tracer ? tracer->GetNode()->GetComponent<SplineGroupRenderer>() : nullptr;
    if (!renderer || !renderer->GetSplineGroup() || !camera) return false;
    player.TraceStrokes(*renderer, *camera);
    return true;
}

// The main camera must exist: it is used here without a check, and both finders test for it before
// they call.
void StrayStroke(WorkPlayerSupport::WorkPlayer& player) {
    const Platform::Camera* camera = Platform::Camera::main();
    std::vector<glm::vec2> stroke;
    // Nine points 0.1 apart, from x = -8.6 - 0.4 = -9.0 to x = -8.6 + 0.4 = -8.2, all at y = -4.3
    // in the world and turned into screen points by the camera.
    for (int i = -4; i <= 4; ++i) stroke.push_back(glm::vec2(camera->WorldToScreenPoint(glm::vec3(-8.6f + 0.1f * static_cast<float>(i), -4.3f, 0))));
    player.DrawStrokes({stroke});
    player.Step(10);
}

// False also when no field is open, so it doubles as the test that a new field has arrived.
bool Untouched(Platform::Node* task) {
    const SplineGroupTracer* tracer = OpenTracer(task);
    return tracer && tracer->CurrentPosition() == 0;
}

}  // namespace

WorkPlayerSupport::AnswerFinder TraceFinder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (isRight) return TraceOpenField(player, task);
        if (!Platform::Camera::main()) return false;
        StrayStroke(player);
        return true;
    };
    // The stray stroke must leave the open field at position 0; any progress on it makes this
    // check fail.
    finder.wrongTaken = Untouched;
    return finder;
}

WorkPlayerSupport::AnswerFinder WordTraceFinder() {
    // Starting from the other finder keeps its check for the wrong stroke; only the answer is
    // replaced.
    WorkPlayerSupport::AnswerFinder finder = TraceFinder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!isRight) {
            if (!Platform::Camera::main()) return false;
            StrayStroke(player);
            return true;
        }
        auto* core = task ? task->GetComponentInChildren<TraceCharacterWordCore::TraceCharacterWordCoreController>() : nullptr;
        if (!core) return false;
        // The core can go away while the player steps, so this reference is tested before the raw
        // pointer is read again.
        const Platform::Ref<TraceCharacterWordCore::TraceCharacterWordCoreController> alive(core);
        const int length = static_cast<int>(core->Characters().size());
        while (alive && core->CurrentIndex() < length) {
            // The index alone is not enough to go on: it may move before the new field is there.
            // With three characters, the first wait ends once the index has passed 0 and an
            // untouched field is open; the last ends as soon as the index reaches 3.
            const int before = core->CurrentIndex();
            if (!TraceOpenField(player, task)) return false;
            // The next character's field opens once the cover has faded away; the last opens none.
            if (!player.WaitUntil([&] { return !alive || core->CurrentIndex() >= length || (core->CurrentIndex() > before && Untouched(task)); },
                                  600, "the next character's field"))
                return false;
        }
        // Also reached when the core went away during a wait, which counts as the word being done.
        return true;
    };
    return finder;
}

}  // namespace MyProject::TraceKanaFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The word controller needs its own finder, since tracing a single field would leave the rest of
// the word open.
const AnswerRegistration registrations[]{
    {"TraceKanaController", {&TraceKanaFinders::TraceFinder, WorkResult::AllCorrect}},
    {"TraceKanaSampleController", {&TraceKanaFinders::TraceFinder, WorkResult::AllCorrect}},
    {"TraceKanaWordController", {&TraceKanaFinders::WordTraceFinder, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

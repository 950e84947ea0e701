/*
 * Supplies two ways of answering the weekday and tracing works and registers them by controller
 * class name. Tracing has no node to tap, so its finder draws strokes through the player and
 * reports whether it could. Choosing first reduces three different controllers to one list of
 * button nodes plus the right index, then picks from that list. Both look the controller up when
 * they are asked to answer, and hold no task of their own.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDayOfWeekFinders.h"

#include <vector>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek2/KanjiDayOfWeek2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek4/KanjiDayOfWeek4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek5/KanjiDayOfWeek5Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiDayOfWeekFinders {

namespace {

using namespace Kanji::KanjiDayOfWeek;

// The task's buttons in choice order and the right one's index.
struct Choices {
    std::vector<Platform::Node*> buttons;
    // Stays -1 when no known controller is found. No index equals -1, so a right pick then finds
    // nothing.
    int correct = -1;
};

Choices ChoicesOf(Platform::Node* task) {
    Choices out;
    if (!task) return out;
    // The choice controllers are expected on the task node itself, unlike the trace component
    // below, which is searched for among the children.
    if (auto* work = task->GetComponent<KanjiDayOfWeek2::KanjiDayOfWeek2Controller>()) {
        for (auto* b : work->Buttons()) out.buttons.push_back(b->GetNode());
        out.correct = work->CorrectIndex();
    } else if (auto* work4 = task->GetComponent<KanjiDayOfWeek4::KanjiDayOfWeek4Controller>()) {
        for (auto* b : work4->Buttons()) out.buttons.push_back(b->GetNode());
        out.correct = work4->CorrectIndex();
    } else if (auto* work5 = task->GetComponent<KanjiDayOfWeek5::KanjiDayOfWeek5Controller>()) {
        for (const auto& b : work5->m_rubyButtons) out.buttons.push_back(b->GetNode());
        out.correct = work5->CorrectIndex();
    }
    return out;
}

Platform::Node* Pick(Platform::Node* task, bool isRight) {
    const Choices choices = ChoicesOf(task);
    // Returns the first button whose being the right one agrees with isRight. With three buttons
    // and correct = 0, a right pick gives button 0 and a wrong pick button 1; with correct = 2,
    // the wrong pick is button 0.
    for (size_t i = 0; i < choices.buttons.size(); ++i)
        if ((static_cast<int>(i) == choices.correct) == isRight) return choices.buttons[i];
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder Trace() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* trace = task ? task->GetComponentInChildren<TraceComponent>() : nullptr;
        Platform::Camera* camera = Platform::Camera::main();
        // Everything needed is checked before the first stroke, so false means that nothing was
        // drawn.
        if (!trace || !trace->m_splineGroupRenderer || !camera) return false;
        if (isRight) {
            player.TraceStrokes(*trace->m_splineGroupRenderer, *camera);
            return true;
        }
        // A scribble at the screen's left edge, off every stroke (a voiced mark or a wide kana reaches
        // far from the field's middle): the line does not move.
        const glm::vec2 corner(camera->pixelWidth() * 0.03f, camera->pixelHeight() * 0.5f);
        // On a 1920 x 1080 camera the line starts at (57.6, 540) and ends at (97.6, 550), a short
        // stroke well inside the left edge.
        player.DrawStrokes({{corner, corner + glm::vec2(40.0f, 10.0f)}});
        return true;
    };
    // Tracing has no miss: a stray line is not counted, and the kanji waits to be traced.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

WorkPlayerSupport::AnswerFinder Choice() {
    return {[](Platform::Node* task) { return Pick(task, true); }, [](Platform::Node* task) { return Pick(task, false); }};
}

}  // namespace MyProject::KanjiDayOfWeekFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The Trace entries expect WorkResult::AllCorrect, which agrees with stray lines not being counted
// as misses; the Choice entries keep the default result. Tracing works of voiced marks, small
// characters and kanji in words share the same finder, because it relies on nothing but a
// TraceComponent below the task.
const AnswerRegistration registrations[]{
    {"DakutenHandakutenTraceController", {&KanjiDayOfWeekFinders::Trace, WorkResult::AllCorrect}},
    {"DakutenHandakutenTraceSampleController", {&KanjiDayOfWeekFinders::Trace, WorkResult::AllCorrect}},
    {"KanjiDayOfWeek1Controller", {&KanjiDayOfWeekFinders::Trace, WorkResult::AllCorrect}},
    {"KanjiDayOfWeek2Controller", {&KanjiDayOfWeekFinders::Choice}},
    {"KanjiDayOfWeek4Controller", {&KanjiDayOfWeekFinders::Choice}},
    {"KanjiDayOfWeek5Controller", {&KanjiDayOfWeekFinders::Choice}},
    {"KanjiTraceInWordController", {&KanjiDayOfWeekFinders::Trace, WorkResult::AllCorrect}},
    {"SmallCharacterTraceController", {&KanjiDayOfWeekFinders::Trace, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

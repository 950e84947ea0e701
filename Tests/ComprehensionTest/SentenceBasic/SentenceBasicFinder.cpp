/*
 * Picks the button to tap for a right or a wrong answer by asking the screen's controller which
 * choices it shows. A task without that controller is passed to the sentence-choice finder. Both
 * pickers are registered together under the controller's name.
 */
#include "Tests/ComprehensionTest/SentenceBasic/SentenceBasicFinder.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/Controller/SentenceBasicControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceBasicFinders {

namespace {

template <class Controller>
bool ShownOf(Platform::Node* task, SentenceBasic::ShownQuestion& out) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    if (!controller) return false;
    out = controller->Shown();
    return true;
}

}  // namespace

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    SentenceBasic::ShownQuestion shown;
    // Level 2's column and level 5's pictured sentences are the sentence tests' shared screens.
    if (!ShownOf<SentenceBasicController1>(task, shown)) return SentenceChoiceFinders::Choice(task, isRight);
    // The comparison accepts the button at correctIndex when isRight is true, and otherwise the
    // first button off it: with correctIndex 0 and three choices, the wrong answer is choices[1].
    // A lone choice has no wrong button, so null follows.
    for (size_t i = 0; i < shown.choices.size(); ++i)
        if ((static_cast<int>(i) == shown.correctIndex) == isRight) return shown.choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceBasicController1", &TapChoice}};
}  // namespace

}  // namespace MyProject::SentenceBasicFinders

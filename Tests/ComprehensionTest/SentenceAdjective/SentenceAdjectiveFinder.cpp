#include "Tests/ComprehensionTest/SentenceAdjective/SentenceAdjectiveFinder.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/Controller/SentenceAdjectiveControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceAdjectiveFinders {

namespace {

template <class Controller>
bool ShownOf(Platform::Node* task, SentenceAdjective::ShownQuestion& out) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    if (!controller) return false;
    out = controller->Shown();
    return true;
}

}  // namespace

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    SentenceAdjective::ShownQuestion shown;
    // Level 2's column and level 4's pictured sentences are the sentence tests' shared screens.
    if (!ShownOf<SentenceAdjectiveBlankController>(task, shown)) return SentenceChoiceFinders::Choice(task, isRight);
    for (size_t i = 0; i < shown.choices.size() && i < shown.texts.size(); ++i)
        if ((shown.texts[i] == shown.correct) == isRight) return shown.choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceAdjectiveBlankController", &TapChoice},
};
}  // namespace

}  // namespace MyProject::SentenceAdjectiveFinders

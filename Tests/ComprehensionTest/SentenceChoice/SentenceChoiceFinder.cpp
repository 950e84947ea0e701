/*
 * Finds the node to tap for a right or a wrong answer on the sentence screens. The registration
 * table maps controller names to finder pairs. For the blank, column and card screens the pair
 * asks the controller what it shows and picks from that by index; the other two entries use the
 * shared choice finder instead.
 */
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceControllers.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceChoiceFinders {

bool ShownOf(Platform::Node* task, SentenceChoice::ShownQuestion& out) {
    if (!task) return false;
    // The first controller found decides, in the order blank, column, cards. When none is found,
    // out is left as the caller passed it.
    if (const auto* blank = task->GetComponentInChildren<SentenceBlankController>(true)) out = blank->Shown();
    else if (const auto* column = task->GetComponentInChildren<SentenceColumnController>(true)) out = column->Shown();
    else if (const auto* cards = task->GetComponentInChildren<SentenceCardsController>(true)) out = cards->Shown();
    else return false;
    return true;
}

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    SentenceChoice::ShownQuestion shown;
    if (!ShownOf(task, shown)) return nullptr;
    // If correctIndex is outside the list, say -1, no index equals it: a right choice then gives
    // nullptr and a wrong one gives choice 0.
    for (size_t i = 0; i < shown.choices.size(); ++i)
        if ((static_cast<int>(i) == shown.correctIndex) == isRight) return shown.choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

namespace {
// The blank, column and card screens from the question they show; the counter-word and time-word screens from
// the question they ask.
const LevelAnswerRegistration registrations[]{
    {"SentenceBlankController", &TapChoice},
    {"SentenceColumnController", &TapChoice},
    {"SentenceCardsController", &TapChoice},
    {"SentenceGapController", &ChoiceControllerFinder::TapChoice<SentenceGapController>},
    {"SentenceChoiceController", &ChoiceControllerFinder::TapChoice<SentenceChoiceController>},
};
}  // namespace

}  // namespace MyProject::SentenceChoiceFinders

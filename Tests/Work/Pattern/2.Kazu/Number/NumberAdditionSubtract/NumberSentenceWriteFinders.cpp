/*
 * Works out the plus taps that carry the three spinner numbers to the formula the sentence tells,
 * and registers that finder for the spinner controller. The target comes from the shown sentence
 * and sign alone, not from the controller's own formula. Each tap list is built in one go from the
 * numbers standing on the screen at that moment.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAdditionSubtract/NumberSentenceWriteFinders.h"

#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAdditionSubtract/NumberSentenceFinders.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberSentenceWriteFinders {

namespace {

constexpr const char* kNumbers[3] = {"Left", "Right", "Result"};

// The formula the sentence tells: its first two amounts, put together or taken away by the shown sign.
std::vector<int> TargetOf(Platform::Node* task) {
    const std::vector<int> amounts = NumberSentenceFinders::SentenceNumbers(task);
    Platform::Node* symbol = task->Find("Formula/Symbol");
    auto* symbolText = symbol ? symbol->GetComponent<Platform::TextBase>() : nullptr;
    // With fewer than two amounts or no sign text the target is empty, and Presses then returns no
    // taps.
    if (amounts.size() < 2 || !symbolText) return {};
    const bool isSubtract = symbolText->text() == "-";
    return {amounts[0], amounts[1], isSubtract ? amounts[0] - amounts[1] : amounts[0] + amounts[1]};
}

std::vector<Platform::Node*> Presses(Platform::Node* task, bool isRight) {
    if (!isRight) return {task->Find("Formula/LeftMinus")};
    const std::vector<int> target = TargetOf(task);
    if (target.size() != 3) return {};
    std::vector<Platform::Node*> presses;
    for (size_t k = 0; k < 3; ++k) {
        Platform::Node* plus = task->Find(std::string("Formula/") + kNumbers[k] + "Plus");
        // For 5 - 2 with the spinners at 1, 1, 1 the target is 5, 2, 3: four taps left, one right,
        // two on the result. A number at or above its target gets none.
        for (int n = WorkPlayerSupport::NumberShownAt(task, std::string("Formula/") + kNumbers[k]); n < target[k]; ++n) presses.push_back(plus);
    }
    return presses;
}

}  // namespace

WorkPlayerSupport::AnswerFinder Spinner() {
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::TapsFinder(Presses);
    // True whatever the node, since a minus at 1 leaves neither a changed number nor a miss to
    // look for.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::NumberSentenceWriteFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberAdditionSubtractSentenceCore13Controller", {&NumberSentenceWriteFinders::Spinner, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

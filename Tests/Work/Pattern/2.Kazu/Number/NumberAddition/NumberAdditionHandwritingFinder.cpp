/*
 * Answers a handwriting screen by reading the number its canvas asks for and writing digits back
 * on that same canvas. The finder's answer step reads the asked number afresh on each call, then
 * writes either it or a neighbour of it. Its second step tells whether a wrong answer was taken,
 * by asking the canvas if it is in its retry state. The table at the end ties this one finder to
 * the controller class names it serves.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionHandwritingFinder.h"
#include <string>
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberAdditionHandwriting {

// Empty text from the canvas becomes -1, which no asked number can be, so callers test for a
// negative. Text that does not start with a number makes std::stoi throw instead of giving -1.
int AskedNumber(Platform::Node* task) {
    const std::string asked = DrawCharacterWorks::AskedCharacter(task);
    return asked.empty() ? -1 : std::stoi(asked);
}

// Steps up by one, except that a final 9 steps down: 7 gives 8, 19 gives 18. Going up from 19
// would give 20, changing both digits, and 9 would become the two-digit 10; this way the digit
// count and the leading digits stay as asked.
int WrongNumber(int asked) { return asked % 10 == 9 ? asked - 1 : asked + 1; }

// The number is written without leading zeros. A negative one would bring a minus sign with it, so
// callers rule that out first.
bool WriteNumber(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, int number) {
    return DrawCharacterWorks::Write(player, task, std::to_string(number));
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const int asked = AskedNumber(task);
        // The range check comes first, so with nothing asked no stroke is written and the answer
        // reports false.
        return asked >= 0 && WriteNumber(player, task, isRight ? asked : WrongNumber(asked));
    };
    finder.wrongTaken = [](Platform::Node* task) {
        // A null task or a task without a canvas counts as no wrong answer taken.
        const auto* canvas = task ? task->GetComponentInChildren<DrawCharacterComponent>() : nullptr;
        return canvas && canvas->IsRetry();
    };
    return finder;
}

}  // namespace MyProject::NumberAdditionHandwriting

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Every entry uses the same factory, so a change to Finder reaches all these screens.
const AnswerRegistration registrations[]{
    {"HiddenNumber1Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAddition1Digit25Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAddition1Digit30Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAdditionCore10Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAdditionCore15Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAdditionCore40Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAdditionCore5Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAdditionDraw4Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAdditionMany5Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAdditionSubtractSentenceCore15Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAdditionSubtractSentenceCore2Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberAdditionThreeNew3Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberGrid3Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberHalf5Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractCore2Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractCore3Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractCore4Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractCore5Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractFormula5Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractRemain5Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractThreeNew3Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractTwoDigitCore12Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractTwoDigitCore13Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
    {"NumberSubtractUpToTen1Controller", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

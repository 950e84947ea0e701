/*
 * Turns the numbers a round-ten subtraction shows on screen into what the work player does: taps
 * on a stepper, a drag, or digits typed on a keypad. Each finder function hands the shared finder
 * a lambda that reads the task's nodes or the title when it runs, so the answer comes from the
 * running screen and not from the row. The table at the end ties controller names to these
 * finders. Four of its five entries first look at the row's picker, because those controllers have
 * another finder for rows that are not round_number.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/RoundNumber/NumberSubtractRoundNumberFinders.h"
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractTwoDigitPictureFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::NumberSubtractRoundNumberFinders {

using WorkPlayerSupport::NumberShownAt;

WorkPlayerSupport::AnswerFinder TensCounter() {
    // Counted from the shown value, after the wrong try has moved it.
    return WorkPlayerSupport::StepperFinder("Controls/MinusButton", "Controls/PlusButton", [](Platform::Node* task) {
        // With 50 - 20 and the counter at 50 this gives (50 - 30) / 10 = 2 taps on minus; after a
        // wrong plus it shows 60 and gives 3.
        return (NumberShownAt(task, "Controls/Current") - (NumberShownAt(task, "Formula/Left") - NumberShownAt(task, "Formula/Right"))) / 10;
    });
}

WorkPlayerSupport::AnswerFinder TensArrow() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<int> title = NumberAdditionWorkFinders::EmphasisedNumbers(NumberAdditionWorkFinders::TitleText());
        // Without two emphasised numbers there is nothing to subtract, so no move is offered and
        // title[1] is not read.
        if (title.size() < 2) return WorkPlayerSupport::Moves{};
        // Numeral n of the line is Number{n / 10 - 1}.
        const int target = right ? title[0] - title[1] : title[0];
        // For 90 - 80 the right drag ends on 10, Number0, and the wrong one on 90, Number8.
        return WorkPlayerSupport::Moves{{task->Find("NumberLine/Arrow"), task->Find("NumberLine/Numbers/Number" + std::to_string(target / 10 - 1))}};
    });
}

WorkPlayerSupport::AnswerFinder FormulaOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Formula/Left") - NumberShownAt(task, "Formula/Right"); });
}

// Differs from FormulaOnKeypad only in the nodes it reads, since this screen writes its numbers
// into a sentence.
WorkPlayerSupport::AnswerFinder SentenceOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Sentence/LeftNumber") - NumberShownAt(task, "Sentence/RightNumber"); });
}

}  // namespace MyProject::NumberSubtractRoundNumberFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberSubtractLessThan1Controller", [](const PlayedTemplate& t) {
        // The row pointer is tested before its picker is read; with no row the entry falls to the
        // ordinary counter finder, which does not count in tens.
        return t.row && t.row->Is("picker", "round_number") ? WorkAnswer{&NumberSubtractRoundNumberFinders::TensCounter, WorkResult::AllCorrect}
                                                          : WorkAnswer{&NumberSubtractWorkFinders::LessThanCounter, WorkResult::AllCorrect};
    }},
    {"NumberSubtractLessThan3Controller", [](const PlayedTemplate& t) {
        // The two arrow finders are not interchangeable: TensArrow takes for granted that the
        // first numeral is 10 and that neighbours are ten apart.
        return t.row && t.row->Is("picker", "round_number") ? WorkAnswer{&NumberSubtractRoundNumberFinders::TensArrow} : WorkAnswer{&NumberSubtractWorkFinders::LessThanArrow};
    }},
    {"NumberSubtractRoundNumber5Controller", {&NumberSubtractRoundNumberFinders::FormulaOnKeypad}},
    {"NumberSubtractTwoDigitCore10Controller", [](const PlayedTemplate& t) {
        return t.row && t.row->Is("picker", "round_number") ? WorkAnswer{&NumberSubtractRoundNumberFinders::FormulaOnKeypad}
                                                          : WorkAnswer{&NumberSubtractTwoDigitPictureFinders::DifferenceOnKeypad};
    }},
    {"NumberSubtractTwoDigitCore9Controller", [](const PlayedTemplate& t) {
        return t.row && t.row->Is("picker", "round_number") ? WorkAnswer{&NumberSubtractRoundNumberFinders::SentenceOnKeypad}
                                                          : WorkAnswer{&NumberSubtractTwoDigitPictureFinders::RemainOnKeypad};
    }},
};
}  // namespace
}  // namespace MyProject

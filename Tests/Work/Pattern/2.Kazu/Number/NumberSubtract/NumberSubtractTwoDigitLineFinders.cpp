/*
 * Answers the two-digit subtraction keypad screen by reading both operands off the formula shown
 * on the task and typing their difference; the table at the end ties that finder to the class name
 * of the controller it answers.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractTwoDigitLineFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberSubtractTwoDigitLineFinders {

WorkPlayerSupport::AnswerFinder SmallerOnKeypad() {
    // Reads the numbers from the task it is handed, so nothing carries over between tasks.
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) {
        return WorkPlayerSupport::NumberShownAt(task, "Formula/Left") - WorkPlayerSupport::NumberShownAt(task, "Formula/Right");
    });
}

}  // namespace MyProject::NumberSubtractTwoDigitLineFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberSubtractTwoDigitCore5Controller", {&NumberSubtractTwoDigitLineFinders::SmallerOnKeypad}},
};
}  // namespace
}  // namespace MyProject

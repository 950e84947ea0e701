/*
 * Builds keypad answers by subtracting two numbers read from the task's own texts, one finder from
 * the sentence's nodes and the other from the formula's. The subtraction sits in a callback, so
 * the numbers are read from whichever task node is handed in.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractTwoDigitPictureFinders.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"

namespace MyProject::NumberSubtractTwoDigitPictureFinders {

using WorkPlayerSupport::NumberShownAt;

WorkPlayerSupport::AnswerFinder RemainOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Sentence/LeftNumber") - NumberShownAt(task, "Sentence/RightNumber"); });
}

WorkPlayerSupport::AnswerFinder DifferenceOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Formula/Left") - NumberShownAt(task, "Formula/Right"); });
}

}  // namespace MyProject::NumberSubtractTwoDigitPictureFinders

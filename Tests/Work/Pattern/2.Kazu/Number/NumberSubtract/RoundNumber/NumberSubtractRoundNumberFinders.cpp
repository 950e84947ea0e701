#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/RoundNumber/NumberSubtractRoundNumberFinders.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"

namespace MyProject::NumberSubtractRoundNumberFinders {

using WorkPlayerSupport::NumberShownAt;

WorkPlayerSupport::AnswerFinder TensCounter() {
    // Counted from the shown value, after the wrong try has moved it.
    return WorkPlayerSupport::StepperFinder("Controls/MinusButton", "Controls/PlusButton", [](Platform::Node* task) {
        return (NumberShownAt(task, "Controls/Current") - (NumberShownAt(task, "Formula/Left") - NumberShownAt(task, "Formula/Right"))) / 10;
    });
}

WorkPlayerSupport::AnswerFinder FormulaOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) { return NumberShownAt(task, "Formula/Left") - NumberShownAt(task, "Formula/Right"); });
}

}  // namespace MyProject::NumberSubtractRoundNumberFinders

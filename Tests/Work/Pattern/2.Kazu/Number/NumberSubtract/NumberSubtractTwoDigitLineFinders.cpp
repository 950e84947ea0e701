#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractTwoDigitLineFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"

namespace MyProject::NumberSubtractTwoDigitLineFinders {

WorkPlayerSupport::AnswerFinder SmallerOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) {
        return WorkPlayerSupport::NumberShownAt(task, "Formula/Left") - WorkPlayerSupport::NumberShownAt(task, "Formula/Right");
    });
}

}  // namespace MyProject::NumberSubtractTwoDigitLineFinders

#include "Tests/Work/Pattern/2.Kazu/NumberAdditionHundred/A/NumberAdditionHundredAFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"

namespace MyProject::NumberAdditionHundredAFinders {

WorkPlayerSupport::AnswerFinder Layout1() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        return WorkPlayerSupport::NumberShownAt(task, "LeftNumber") + WorkPlayerSupport::NumberShownAt(task, "RightNumber");
    });
}

}  // namespace MyProject::NumberAdditionHundredAFinders

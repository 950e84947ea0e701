#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"

namespace MyProject::NumberSubtractWorkFinders {

WorkPlayerSupport::AnswerFinder PictureSubtraction() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        const int first = WorkPlayerSupport::NumberShownAt(task, "Formula/First");
        const int second = WorkPlayerSupport::NumberShownAt(task, "Formula/Second");
        return first < 0 || second < 0 ? -1 : first - second;
    });
}

}  // namespace MyProject::NumberSubtractWorkFinders

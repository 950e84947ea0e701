#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"

namespace MyProject::NumberSubtractWorkFinders {

namespace {
WorkPlayerSupport::AnswerFinder FirstLessSecond(const char* first, const char* second) {
    return WorkPlayerSupport::NumberButtonFinder([first, second](Platform::Node* task) {
        const int a = WorkPlayerSupport::NumberShownAt(task, first);
        const int b = WorkPlayerSupport::NumberShownAt(task, second);
        return a < 0 || b < 0 ? -1 : a - b;
    });
}
}  // namespace

WorkPlayerSupport::AnswerFinder PictureSubtraction() { return FirstLessSecond("Formula/First", "Formula/Second"); }

WorkPlayerSupport::AnswerFinder Difference() { return FirstLessSecond("FirstRow/Count", "SecondRow/Count"); }

WorkPlayerSupport::AnswerFinder HowManyFewer() { return FirstLessSecond("Sentence/Left", "Sentence/Right"); }

WorkPlayerSupport::AnswerFinder HowMuchSmaller() { return FirstLessSecond("Formula/Left", "Formula/Right"); }

}  // namespace MyProject::NumberSubtractWorkFinders

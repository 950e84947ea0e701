/*
 * Works out how many plus or minus presses bring the shown number to the sum, using the title, the
 * line's first two labels and the current number on the screen. The registration uses it for
 * round_number rows and leaves other rows, or a template without a row, to Layout26.
 */
#include "Tests/Work/Pattern/2.Kazu/NumberAdditionHundred/E/HundredLineFinders.h"
#include <vector>
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::HundredLineFinders {

WorkPlayerSupport::AnswerFinder SteppedPlusMinus() {
    return WorkPlayerSupport::StepperFinder("Controls/PlusButton", "Controls/MinusButton", [](Platform::Node* task) {
        const std::vector<int> title = NumberAdditionWorkFinders::EmphasisedNumbers(NumberAdditionWorkFinders::TitleText());
        const int step = WorkPlayerSupport::NumberShownAt(task, "NumberLine/Numbers/Number1") -
                         WorkPlayerSupport::NumberShownAt(task, "NumberLine/Numbers/Number0");
        // Without two title numbers or a rising line there is no count to give, and the step test
        // also keeps the division below from dividing by zero.
        if (title.size() < 2 || step <= 0) return -1;
        // For 30 + 20 with 30 showing on a line of tens: (50 - 30) / 10 = 2 presses.
        return (title[0] + title[1] - WorkPlayerSupport::NumberShownAt(task, "Controls/Current")) / step;
    });
}

}  // namespace MyProject::HundredLineFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberAdditionCore26Controller", [](const PlayedTemplate& t) {
        // The round-number row steps its line by tens.
        return t.row && t.row->Is("picker", "round_number") ? WorkAnswer{&HundredLineFinders::SteppedPlusMinus, WorkResult::AllCorrect}
                                                          : WorkAnswer{&NumberAdditionWorkFinders::Layout26, WorkResult::AllCorrect};
    }},
};
}  // namespace
}  // namespace MyProject

/*
 * Answers the arrow screen from what it shows: the two numbers come from the title, the scale of
 * the line from its first two labels, and the drag goes from the arrow to a mark. The registration
 * at the end picks this finder for rows whose picker is round_number, and Layout44 for the rest,
 * including a template with no row.
 */
#include "Tests/Work/Pattern/2.Kazu/NumberAdditionHundred/D/NumberAdditionHundredDFinders.h"
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::NumberAdditionHundredDFinders {

WorkPlayerSupport::AnswerFinder StepLineArrow() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        using NumberAdditionWorkFinders::InCorePath;
        const std::vector<int> title = NumberAdditionWorkFinders::EmphasisedNumbers(NumberAdditionWorkFinders::TitleText());
        Platform::Node* marks = task ? task->Find(InCorePath(task, "NumberLine/Numbers")) : nullptr;
        // The step is a difference of two labels, so fewer than two marks give nothing to count
        // with, and no moves are returned.
        if (title.size() < 2 || !marks || marks->ChildCount() < 2) return WorkPlayerSupport::Moves{};
        const int start = WorkPlayerSupport::NumberShownAt(task, InCorePath(task, "NumberLine/Numbers/Number0"));
        const int step = WorkPlayerSupport::NumberShownAt(task, InCorePath(task, "NumberLine/Numbers/Number1")) - start;
        if (step <= 0) return WorkPlayerSupport::Moves{};
        // For 70 + 30 on a line from 10 in tens this is (100 - 10) / 10 = 9, the tenth mark.
        const int index = (title[0] + title[1] - start) / step;
        const int last = marks->ChildCount() - 1;
        // At index 9 of ten marks there is no Number10 to miss on, so the wrong drop falls back to
        // Number8.
        const int drop = right ? index : index < last ? index + 1 : index - 1;
        return WorkPlayerSupport::Moves{{task->Find(InCorePath(task, "NumberLine/Arrow")),
                                         task->Find(InCorePath(task, "NumberLine/Numbers/Number" + std::to_string(drop)))}};
    });
}

}  // namespace MyProject::NumberAdditionHundredDFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberAdditionCore44Controller", [](const PlayedTemplate& t) {
        return t.row && t.row->Is("picker", "round_number") ? WorkAnswer{&NumberAdditionHundredDFinders::StepLineArrow} : WorkAnswer{&NumberAdditionWorkFinders::Layout44};
    }},
};
}  // namespace
}  // namespace MyProject

/*
 * Reads the numbers and pictures on four counting screens and builds the finders that answer them,
 * rightly or wrongly as asked. The work happens when a finder's lambda is called with the task's
 * node and a right flag: it looks nodes up by path and returns what to tap, drag or connect. A
 * candidate is taken when its correctness equals the flag, and the first match wins. An empty
 * result means the screen could not be read or held no fitting candidate.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelectTotalFinders.h"
#include <cctype>
#include <regex>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberSelectTotalFinders {

// A null node, a missing text and a text that does not begin with a digit all give -1, so "-3"
// does too. Digits are read up to the first other character: "12x" gives 12. The cast matters
// because isdigit is undefined for negative chars, which UTF-8 bytes can be.
int NumberIn(Platform::Node* node) {
    const auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    const std::string s = text ? text->text() : "";
    return s.empty() || !std::isdigit(static_cast<unsigned char>(s[0])) ? -1 : std::stoi(s);
}

namespace {
// The shown number buttons of the row under "Buttons", the hidden source left out.
std::vector<NumberButton*> ShownButtons(Platform::Node* task) {
    std::vector<NumberButton*> out;
    Platform::Node* row = task->Find("Buttons");
    if (!row) return out;
    for (NumberButton* button : row->GetComponentsInChildren<NumberButton>(false))
        if (button->GetNode()->ActiveInHierarchy()) out.push_back(button);
    return out;
}
}  // namespace

namespace {
// Taps the shown button that shows the sum of the two addends (or, when wrong, another).
WorkPlayerSupport::AnswerFinder SumOf(std::string first, std::string second) {
    // The paths are captured by value, since the lambda runs after SumOf has returned.
    return WorkPlayerSupport::TapsFinder([first, second](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> taps;
        const int a = NumberIn(task->Find(first)), b = NumberIn(task->Find(second));
        if (a < 1 || b < 1) return taps;
        // With addends 3 and 4 and buttons 6, 7 and 8, the right answer taps 7 and the wrong one
        // taps 6, the first that differs.
        for (NumberButton* button : ShownButtons(task))
            if ((NumberIn(button->GetNode()->Find("Numeral")) == a + b) == right && taps.empty()) taps.push_back(button->GetNode());
        return taps;
    });
}
}  // namespace

WorkPlayerSupport::AnswerFinder JoinGroups() { return SumOf("LeftCount/Number", "RightCount/Number"); }

namespace {
int PicturesIn(Platform::Node* panel) {
    if (!panel || !panel->ActiveInHierarchy()) return 0;
    int shown = 0;
    for (auto* picture : panel->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
        if (picture->GetNode()->ActiveInHierarchy()) ++shown;
    return shown;
}
}  // namespace

WorkPlayerSupport::AnswerFinder ConnectToTotal() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool right) {
        WorkPlayerSupport::Moves moves;
        std::smatch m;
        const std::string title = WorkPlayerSupport::ShownText(WorkPlayerSupport::HeaderTitleText());
        // A title without a bracketed number yields no moves, and stoi then sees digits alone.
        if (!std::regex_search(title, m, std::regex("「(\\d+)」"))) return moves;
        const int total = std::stoi(m[1]);
        for (const char* left : {"Left1", "Left2"}) {
            const int count = PicturesIn(task->Find(left));
            if (count == 0) continue;
            // For a total of 5 and two pictures on the left, a right panel with three pictures is
            // the right end.
            for (const char* other : {"Right1", "Right2"})
                if ((count + PicturesIn(task->Find(other)) == total) == right && moves.empty())
                    moves.push_back({task->Find(std::string(left) + "/Dot"), task->Find(std::string(other) + "/Dot")});
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder HowManyMore() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        WorkPlayerSupport::Moves moves;
        const int target = NumberIn(task->Find("Target")), given = NumberIn(task->Find("Count"));
        if (target < 1 || given < 1) return moves;
        // With target 7 and given 3, the panel counting 4 is right; one counting 5 makes 8 and
        // serves as the wrong answer.
        for (const char* name : {"Answers/Answer1", "Answers/Answer2"}) {
            Platform::Node* panel = task->Find(name);
            if (panel && (given + NumberIn(panel->Find("Count")) == target) == right && moves.empty()) moves.push_back({panel, task->Find("Drop")});
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder Addition() { return SumOf("First", "Second"); }

}  // namespace MyProject::NumberSelectTotalFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberSelectTotalCount1Controller", {&NumberSelectTotalFinders::JoinGroups}},
    {"NumberSelectTotalCount2Controller", {&NumberSelectTotalFinders::ConnectToTotal}},
    {"NumberSelectTotalCount3Controller", {&NumberSelectTotalFinders::HowManyMore}},
    {"NumberSelectTotalCount4Controller", {&NumberSelectTotalFinders::Addition}},
};
}  // namespace
}  // namespace MyProject

/*
 * Gives the player of the works the tap or drag that answers four place and order screens, rightly
 * or wrongly on request. Each function wraps a lambda that looks up the screen's controller below
 * the task node, reads the target from it and returns the nodes to touch. The wrong answer is
 * worked out from the right one, so the two always differ. When the controller is absent or its
 * number of panels does not suit, the lambda returns an empty list. The table at the end ties each
 * controller's name to its function.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberPosition/NumberPositionFinders.h"
#include <vector>
#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPosition/Scripts/NumberPosition/NumberPositionController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder7/NumberSelectOrder7Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder8/NumberSelectOrder8Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/NumberSelectOrderSmall1/NumberSelectOrderSmall1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberPositionFinders {

namespace {

// A template, so that the line and the grid can pass their own panel types. An index outside the
// panels makes at() throw.
template <class Panel>
Platform::Node* DropOf(const std::vector<Panel*>& panels, int index) {
    return panels.at(static_cast<size_t>(index))->GetNode()->Find("Drop");
}

}  // namespace

WorkPlayerSupport::AnswerFinder TapAskedPlace() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        auto* screen = task->GetComponentInChildren<NumberPosition::NumberPositionController>();
        // With one button the wrong index would wrap round to the right one, and with none the
        // remainder would divide by zero.
        if (!screen || screen->Buttons().size() < 2) return std::vector<Platform::Node*>{};
        const int asked = screen->CurrentPlan().askedIndex;
        // With three buttons and the last one asked, the wrong tap is (2 + 1) % 3 = 0, the first
        // button.
        const int index = isRight ? asked : (asked + 1) % static_cast<int>(screen->Buttons().size());
        return std::vector<Platform::Node*>{screen->Buttons()[static_cast<size_t>(index)]->GetNode()};
    });
}

WorkPlayerSupport::AnswerFinder DragOntoCountedPanel() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* screen = task->GetComponentInChildren<NumberSelectOrder7::NumberSelectOrder7Controller>();
        if (!screen || screen->Panels().size() < 2) return moves;
        const int count = static_cast<int>(screen->Panels().size());
        // The next panel wraps at the end: with five panels and target 4 the wrong drop goes to
        // panel 0.
        const int index = isRight ? screen->TargetIndex() : (screen->TargetIndex() + 1) % count;
        moves.push_back({screen->Card()->GetNode(), DropOf(screen->Panels(), index)});
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder DragOntoCountedCell() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        // This controller is declared in the NumberSelectOrder7 namespace, although its header
        // lies in the NumberSelectOrder8 folder.
        auto* screen = task->GetComponentInChildren<NumberSelectOrder7::NumberSelectOrder8Controller>();
        if (!screen || screen->Panels().size() < 2) return moves;
        const int count = static_cast<int>(screen->Panels().size());
        // The panels are listed row by row, and Count() is the length of a side. In a 3 x 3 grid,
        // row 1 and column 2 give 1 * 3 + 2 = 5.
        const int target = screen->Target().row * screen->Count() + screen->Target().column;
        moves.push_back({screen->Card()->GetNode(), DropOf(screen->Panels(), isRight ? target : (target + 1) % count)});
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder TapOrderedRow() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        auto* screen = task->GetComponentInChildren<NumberSelectOrderSmall1::NumberSelectOrderSmall1Controller>();
        // Exactly two, because 1 - index below swaps 0 and 1 and has no meaning for a longer list.
        if (!screen || screen->Panels().size() != 2) return std::vector<Platform::Node*>{};
        const int index = isRight ? screen->OrderedIndex() : 1 - screen->OrderedIndex();
        return std::vector<Platform::Node*>{screen->Panels()[static_cast<size_t>(index)]->GetNode()};
    });
}

}  // namespace MyProject::NumberPositionFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The names are plain strings, so the compiler will not notice when a controller class is renamed
// and its entry here is not.
const AnswerRegistration registrations[]{
    {"NumberPositionController", {&NumberPositionFinders::TapAskedPlace}},
    {"NumberSelectOrder7Controller", {&NumberPositionFinders::DragOntoCountedPanel}},
    {"NumberSelectOrder8Controller", {&NumberPositionFinders::DragOntoCountedCell}},
    {"NumberSelectOrderSmall1Controller", {&NumberPositionFinders::TapOrderedRow}},
};
}  // namespace
}  // namespace MyProject

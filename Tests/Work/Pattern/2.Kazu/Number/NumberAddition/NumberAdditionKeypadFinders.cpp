/*
 * Works out answers from the numbers a screen shows at known node paths, or from the order of its
 * tappable texts. The arithmetic finders pass a small function to the shared button or keypad
 * finder, which uses its result as the number to answer with. The line finder instead hands back
 * the nodes themselves, and the table at the end binds each factory to its controller names.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionKeypadFinders.h"
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberAdditionKeypadFinders {

using WorkPlayerSupport::NumberShownAt;

WorkPlayerSupport::AnswerFinder Layout19() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) {
            using NumberAdditionWorkFinders::InCorePath;
            // With a total of 13 and a left part of 6 the button wanted is 7.
            return NumberShownAt(task, InCorePath(task, "Total")) - NumberShownAt(task, InCorePath(task, "Message/Left"));
        });
}

WorkPlayerSupport::AnswerFinder FormulaOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Formula/Left") + NumberShownAt(task, "Formula/Right"); });
}

WorkPlayerSupport::AnswerFinder GroupsOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "LeftNumber") + NumberShownAt(task, "RightNumber"); });
}

WorkPlayerSupport::AnswerFinder LineEnd() {
    // Gathers the active texts afresh on each call, in the order the child search returns them; a
    // null task gives an empty list.
    auto shown = [](Platform::Node* task) {
        std::vector<Platform::Node*> out;
        if (!task) return out;
        for (ClickableCharacterText* piece : task->GetComponentsInChildren<ClickableCharacterText>(false))
            if (piece->GetNode()->ActiveInHierarchy()) out.push_back(piece->GetNode());
        return out;
    };
    // The first function gives the right node, the second the wrong one, so the search order must
    // follow the line from start to total. Both give null when nothing is shown.
    return {[shown](Platform::Node* task) {
                const auto pieces = shown(task);
                return pieces.empty() ? nullptr : pieces.back();
            },
            [shown](Platform::Node* task) {
                const auto pieces = shown(task);
                return pieces.empty() ? nullptr : pieces.front();
            }};
}

}  // namespace MyProject::NumberAdditionKeypadFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberAddition2Digit28Controller", {&NumberAdditionKeypadFinders::LineEnd}},
    {"NumberAddition2Digit41Controller", {&NumberAdditionKeypadFinders::FormulaOnKeypad}},
    {"NumberAddition2Digit42Controller", {&NumberAdditionKeypadFinders::GroupsOnKeypad}},
    {"NumberAddition2Digit43Controller", {&NumberAdditionKeypadFinders::FormulaOnKeypad}},
    {"NumberAdditionCore19Controller", {&NumberAdditionKeypadFinders::Layout19}},
};
}  // namespace
}  // namespace MyProject

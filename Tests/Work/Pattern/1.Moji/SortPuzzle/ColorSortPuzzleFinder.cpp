/*
 * Solves the colour sort puzzle for the work player from what the screen shows. Finder names each
 * card by the colour of its picture and takes the solution from the labels that SlotNames reads;
 * both sides use the same colour names, so a card belongs to a slot when the strings are equal.
 * The table at the end ties the finder to the controller's class name.
 */
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/ColorSortPuzzleFinder.h"

#include <algorithm>
#include <utility>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Tests/Work/Pattern/3.Chie/Color/SelectColorFinders.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ColorSortPuzzleWorks {

// Gathers the visible labels with their x position and sorts on it, since the order of the child
// nodes need not be the order on screen. No task, or a task without a Names node, gives an empty
// list.
std::vector<std::string> SlotNames(Platform::Node* task) {
    std::vector<std::pair<float, std::string>> names;
    if (Platform::Node* row = task ? task->Find("Names") : nullptr)
        for (Platform::TextMesh* name : row->GetComponentsInChildren<Platform::TextMesh>(false))
            if (name->GetNode()->ActiveInHierarchy()) names.emplace_back(name->GetNode()->Position().x, name->text());
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& [x, name] : names) out.push_back(std::move(name));
    return out;
}

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        if (!task) return row;
        for (SortPuzzle::NumberCard* card : task->GetComponentsInChildren<SortPuzzle::NumberCard>(false)) {
            // A hidden card has no slot to go to and would make the row longer than its solution.
            if (!card->GetNode()->ActiveInHierarchy()) continue;
            row.cards.emplace_back(card->GetNode(), SelectColorFinders::ColorNameOfPicture(card->GetNode()->Find("Picture")));
        }
        row.solution = SlotNames(task);
        return row;
    });
}

}  // namespace MyProject::ColorSortPuzzleWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"ColorSortPuzzle1Controller", {&ColorSortPuzzleWorks::Finder, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

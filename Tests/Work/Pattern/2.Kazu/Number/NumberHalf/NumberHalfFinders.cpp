/*
 * Plans how a player would answer the halves screens and registers each plan under the name of a
 * controller class. The two drag finders read where the cards lie from the live task, work out a
 * list of moves, and keep their own card lists in step while planning, because nothing has moved
 * on screen yet. The two tap finders halve the sample's number and look for it. Both drag finders
 * pass through NoMiss, which tells the player when a wrong drop has been taken. No finder stores
 * anything between calls, so a half-played task is planned from its current state.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberHalf/NumberHalfFinders.h"
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberHalfFinders {

namespace {
// The cards lying in an area: the area's node is their parent while they are there.
std::vector<Platform::Node*> CardsIn(Platform::Node* area) {
    std::vector<Platform::Node*> out;
    if (!area) return out;
    // The parent test drops cards that sit deeper in the tree. What is returned is the card's
    // Sprite child, the node that gets dragged, and a null area counts as empty.
    for (DraggableSpriteCard* card : area->GetComponentsInChildren<DraggableSpriteCard>(false))
        if (card->GetNode()->Parent() == area) out.push_back(card->GetNode()->Find("Sprite"));
    return out;
}

// A wrong drop is no miss: the task has taken it once no card is still gliding and taps are free.
WorkPlayerSupport::AnswerFinder NoMiss(WorkPlayerSupport::AnswerFinder finder) {
    finder.wrongTaken = [](Platform::Node* task) {
        if (TapBlocker::IsBlock()) return false;
        // A card whose Drag() is null counts as at rest.
        for (DraggableSpriteCard* card : task->GetComponentsInChildren<DraggableSpriteCard>(false))
            if (card->Drag() && card->Drag()->IsMoving()) return false;
        return true;
    };
    return finder;
}
}  // namespace

WorkPlayerSupport::AnswerFinder TwoBoxes() {
    return NoMiss(WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        Platform::Node* areas[3] = {task->Find("Area0"), task->Find("Area1"), task->Find("Area2")};
        std::vector<Platform::Node*> cards[3];
        for (int k = 0; k < 3; ++k) cards[k] = CardsIn(areas[k]);
        WorkPlayerSupport::Moves moves;
        if (!right) {
            if (!cards[0].empty()) moves.push_back({cards[0].front(), areas[1]});
            return moves;
        }
        // Rounds down: 7 cards give 3, and one card stays in the group.
        const int half = static_cast<int>(cards[0].size() + cards[1].size() + cards[2].size()) / 2;
        // A box over the half gives its extra cards back first, so the last drop is the one that evens them.
        for (int box = 1; box <= 2; ++box)
            while (static_cast<int>(cards[box].size()) > half) {
                // With 2 cards in the group, 6 in box 1 and none in box 2, half is 4: two cards go
                // back, then box 2 takes four. A returned card joins the end of the group list and
                // is the first to be dealt out again, so the moves must be played in this order.
                moves.push_back({cards[box].back(), areas[0]});
                cards[0].push_back(cards[box].back());
                cards[box].pop_back();
            }
        for (int box = 1; box <= 2; ++box)
            for (int n = static_cast<int>(cards[box].size()); n < half && !cards[0].empty(); ++n) {
                moves.push_back({cards[0].back(), areas[box]});
                cards[0].pop_back();
            }
        return moves;
    }));
}

WorkPlayerSupport::AnswerFinder OneBox() {
    return NoMiss(WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        Platform::Node* group = task->Find("Group");
        Platform::Node* box = task->Find("Box");
        WorkPlayerSupport::Moves moves;
        if (!group || !box) return moves;
        // A card in the box can no longer be touched: its collider is off.
        std::vector<Platform::Node*> free;
        int total = 0;
        for (DraggableSpriteCard* card : group->GetComponentsInChildren<DraggableSpriteCard>(false)) {
            ++total;
            Platform::Node* sprite = card->GetNode()->Find("Sprite");
            auto* collider = sprite ? sprite->GetComponent<Platform::Collider2D>() : nullptr;
            // An enabled collider is what marks a card as still in the group.
            if (collider && collider->Enabled()) free.push_back(sprite);
        }
        if (free.empty()) return moves;
        if (!right) return WorkPlayerSupport::Moves{{free.front(), task->Find("Arrow")}};
        // Boxed cards are counted by subtraction, which relies on them staying below Group in the
        // tree. With 8 cards and 6 free, 2 are in the box, so two more moves bring it to 4.
        const int inBox = total - static_cast<int>(free.size());
        for (int n = inBox; n < total / 2 && !free.empty(); ++n) {
            moves.push_back({free.back(), box});
            free.pop_back();
        }
        return moves;
    }));
}

WorkPlayerSupport::AnswerFinder HalfRow() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const int half = WorkPlayerSupport::NumberShownAt(task, "Sample") / 2;
        for (NumberSpriteButton* button : task->GetComponentsInChildren<NumberSpriteButton>(false)) {
            Platform::TextBase* numeral = button->NumberText();
            // Comparing the match with right serves both answers: for a sample of 8, right takes
            // the row showing 4 and wrong takes the first row showing something else.
            if (numeral && (std::stoi(numeral->text()) == half) == right) return std::vector<Platform::Node*>{button->GetNode()};
        }
        return std::vector<Platform::Node*>{};
    });
}

WorkPlayerSupport::AnswerFinder HalfButton() {
    // Integer division, so a sample of 9 asks for 4.
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return WorkPlayerSupport::NumberShownAt(task, "Sample") / 2; });
}

}  // namespace MyProject::NumberHalfFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The keys are plain strings, so renaming a controller class means changing its key here too; the
// compiler will not notice a mismatch.
const AnswerRegistration registrations[]{
    {"NumberHalf1Controller", {&NumberHalfFinders::TwoBoxes, WorkResult::AllCorrect}},
    {"NumberHalf3Controller", {&NumberHalfFinders::HalfRow}},
    {"NumberHalf4Controller", {&NumberHalfFinders::HalfButton}},
    {"NumberHalf6Controller", {&NumberHalfFinders::OneBox, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

/*
 * Works out the taps and drags that answer a task by reading the screen under the task's root
 * node. The button finder picks a node by its text. The card finders read the shown cards, a list
 * of wanted numbers and a list of places, then leave the pairing to CardMoves. Those two lists run
 * in parallel, so index k must mean the same slot in both. The table at the end ties controller
 * names to finders.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionFormulaFinders.h"
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DroppableNumberPanel.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberAdditionFormulaFinders {

using WorkPlayerSupport::NumberShownAt;

// One search serves both answers: the pair holds the right search first, the wrong one second.
// Each closure copies the lambda, so it stays valid after this function returns.
WorkPlayerSupport::AnswerFinder FormulaButtons() {
    auto find = [](Platform::Node* task, bool right) -> Platform::Node* {
        if (!task) return nullptr;
        for (auto* button : task->GetComponentsInChildren<NumberAdditionFormula::NumberAdditionFormula1::FormulaButton>(false)) {
            if (!button->GetNode()->ActiveInHierarchy()) continue;
            // A formula is spread over several text components, so they are joined before looking
            // for the plus.
            std::string shown;
            for (auto* text : button->Texts()) shown += text->text();
            // With right true this stops at the first button with a plus, such as "3+4"; with
            // right false, at the first without one.
            if ((shown.find('+') != std::string::npos) == right) return button->GetNode();
        }
        return nullptr;
    };
    return {[find](Platform::Node* task) { return find(task, true); }, [find](Platform::Node* task) { return find(task, false); }};
}

namespace {
// Common form of both card types, so that CardMoves need not know which one a screen uses.
struct Card {
    Platform::Node* plate;
    int number;
};

// Right: each card in column order onto the first free place showing its number; wrong: the top card
// onto a place that does not.
WorkPlayerSupport::Moves CardMoves(const std::vector<Card>& cards, const std::vector<int>& numbers, const std::vector<Platform::Node*>& places, bool right) {
    WorkPlayerSupport::Moves moves;
    if (cards.empty()) return moves;
    if (!right) {
        // With a top card of 3 and numbers 3, 4, 7, the card goes onto places[1]. If every number
        // equals the card's, no move is returned.
        for (size_t k = 0; k < numbers.size(); ++k)
            if (numbers[k] != cards.front().number) return {{cards.front().plate, places[k]}};
        return moves;
    }
    // Keeps equal numbers apart: for numbers 2, 2, 4 and cards 4, 2, 2 the places are 2, 0, 1.
    // Without it both 2s would land on place 0.
    std::vector<bool> taken(numbers.size(), false);
    for (const Card& card : cards)
        for (size_t k = 0; k < numbers.size(); ++k)
            if (!taken[k] && numbers[k] == card.number) {
                taken[k] = true;
                moves.push_back({card.plate, places[k]});
                break;
            }
    return moves;
}

// Keeps the order in which the components are found; CardMoves takes the first entry as the top
// card.
template <class TCard>
std::vector<Card> ShownCards(Platform::Node* task) {
    std::vector<Card> out;
    for (auto* c : task->GetComponentsInChildren<TCard>(false))
        if (c->GetNode()->ActiveInHierarchy()) out.push_back({c->GetNode()->Find("Plate"), c->Number()});
    return out;
}

std::vector<Platform::Node*> Places(Platform::Node* task, const std::string& under) {
    std::vector<Platform::Node*> out;
    for (int k = 0; k < 3; ++k) out.push_back(task->Find(under + "/Drop" + std::to_string(k)));
    return out;
}
}  // namespace

WorkPlayerSupport::AnswerFinder CardsOntoFormula() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        // Left, right, total must match the order of Drop0 to Drop2.
        const std::vector<int> numbers{NumberShownAt(task, "Formula/Left"), NumberShownAt(task, "Formula/Right"), NumberShownAt(task, "Formula/Total")};
        return CardMoves(ShownCards<DraggableNumberSpriteCard>(task), numbers, Places(task, "Drops"), right);
    });
}

WorkPlayerSupport::AnswerFinder CardsOntoGroups() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        std::vector<int> numbers;
        for (const char* group : {"Groups/Left", "Groups/Right", "Groups/Total"}) {
            int shown = 0;
            // The wanted number is the count of active pictures in the group, not a number they
            // carry.
            for (auto* p : task->Find(group)->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false)) shown += p->GetNode()->ActiveInHierarchy() ? 1 : 0;
            numbers.push_back(shown);
        }
        return CardMoves(ShownCards<DraggableNumberCard>(task), numbers, Places(task, "Formula"), right);
    });
}

WorkPlayerSupport::AnswerFinder CardsOntoSmallerPanels() { return CardsOntoPanelsBy(-1); }

WorkPlayerSupport::AnswerFinder CardsOntoPanelsBy(int panelOffset) {
    return WorkPlayerSupport::DragFinder([panelOffset](Platform::Node* task, bool right) {
        // A panel takes the card of its number less panelOffset times the amount.
        const int amount = -panelOffset * NumberAdditionWorkFinders::EmphasisedNumberInTitle();
        // With offset -1 and a title amount of 2, amount is 2 and a panel showing 5 takes card 7;
        // with offset +1 it takes card 3.
        std::vector<int> numbers;
        std::vector<Platform::Node*> places;
        for (auto* panel : task->GetComponentsInChildren<DroppableNumberPanel>(false)) {
            // Skipping before either push keeps numbers and places in step.
            if (!panel->GetNode()->ActiveInHierarchy()) continue;
            numbers.push_back(NumberShownAt(panel->GetNode(), "Number") + amount);
            places.push_back(panel->DropComponent()->GetNode());
        }
        return CardMoves(ShownCards<DraggableNumberCard>(task), numbers, places, right);
    });
}

}  // namespace MyProject::NumberAdditionFormulaFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberAdditionAnd4Controller", {&NumberAdditionFormulaFinders::CardsOntoGroups}},
    {"NumberAdditionFormula1Controller", {&NumberAdditionFormulaFinders::FormulaButtons}},
    {"NumberAdditionFormula3Controller", {&NumberAdditionFormulaFinders::CardsOntoFormula}},
};
}  // namespace
}  // namespace MyProject

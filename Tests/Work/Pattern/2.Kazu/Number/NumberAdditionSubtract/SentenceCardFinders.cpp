/*
 * Reads a task's node tree and turns it into drags of number cards onto formula boxes, with one
 * finder for each of three screen layouts. The helpers collect the active cards, read the sign and
 * look up a box by its index; the finders pair a card's plate with a box. Their flag chooses
 * between the answer and a deliberate mistake. Empty moves mean that what is shown yields no such
 * drag. Nothing is kept between calls, so each one reads the screen anew.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAdditionSubtract/SentenceCardFinders.h"
#include <algorithm>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAdditionSubtract/NumberSentenceFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SentenceCardFinders {

using WorkPlayerSupport::Moves;

namespace {

struct Card {
    // The drag grabs the card's Plate child, not the card node itself.
    Platform::Node* handle;
    int number;
};

// The cards still to place, in the column's order.
std::vector<Card> Cards(Platform::Node* task) {
    std::vector<Card> cards;
    Platform::Node* column = task->Find("Cards");
    if (!column) return cards;
    // Cards under an inactive parent are left out too, so the finders' checks on the number of
    // cards count only active ones.
    for (DraggableNumberCard* card : column->GetComponentsInChildren<DraggableNumberCard>(false))
        if (card->GetNode()->ActiveInHierarchy()) cards.push_back({card->GetNode()->Find("Plate"), card->Number()});
    return cards;
}

// A missing Symbol node or text component counts as addition, and so does any text other than a
// plain minus.
bool IsSubtract(Platform::Node* task) {
    Platform::Node* node = task->Find("Formula/Symbol");
    auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    return text && text->text() == "-";
}

Platform::Node* Box(Platform::Node* task, int k) { return task->Find("Formula/Drop" + std::to_string(k)); }

// Each number of want onto its box, each card used once; empty when the cards do not make it.
Moves Place(Platform::Node* task, const std::vector<Card>& cards, const std::vector<int>& want) {
    Moves moves;
    std::vector<bool> used(cards.size(), false);
    for (size_t k = 0; k < want.size(); ++k) {
        // The search starts from the first card for each box and skips used ones. Cards 2, 4, 2
        // with want 4, 2, 2 give box 0 the second card, box 1 the first and box 2 the third.
        size_t c = 0;
        while (c < cards.size() && (used[c] || cards[c].number != want[k])) ++c;
        // Moves already gathered are dropped, so a caller gets a full placement or none.
        if (c == cards.size()) return {};
        used[c] = true;
        moves.push_back({cards[c].handle, Box(task, static_cast<int>(k))});
    }
    return moves;
}

}  // namespace

WorkPlayerSupport::AnswerFinder OperandBoxes() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<Card> cards = Cards(task);
        if (cards.size() != 2) return Moves{};
        const int result = WorkPlayerSupport::NumberShownAt(task, "Formula/Result");
        const bool subtract = IsSubtract(task);
        // Order matters only for a subtraction: cards 2 and 5 with result 3 fail as 2 - 5 but hold
        // as 5 - 2, so the 5 becomes first. An addition that holds keeps the column's order.
        auto makes = [&](int left, int rightNumber) { return (subtract ? left - rightNumber : left + rightNumber) == result; };
        const bool inOrder = makes(cards[0].number, cards[1].number);
        if (!inOrder && !makes(cards[1].number, cards[0].number)) return Moves{};
        const Card& first = inOrder ? cards[0] : cards[1];
        const Card& second = inOrder ? cards[1] : cards[0];
        if (right) return Moves{{first.handle, Box(task, 0)}, {second.handle, Box(task, 1)}};
        // Equal cards are interchangeable, so swapping them would not make a mistake.
        if (first.number == second.number) return Moves{};
        return Moves{{second.handle, Box(task, 0)}};
    });
}

WorkPlayerSupport::AnswerFinder HiddenOperandBox() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        for (int k = 0; k < 2; ++k) {
            Platform::Node* box = Box(task, k);
            if (!box || !box->ActiveInHierarchy()) continue;
            const int hidden = WorkPlayerSupport::NumberShownAt(task, k == 0 ? "Formula/Left" : "Formula/Right");
            // With 2 hidden and cards 5 and 2, the right answer takes the 2 and the wrong one the
            // 5. If no card qualifies, the search goes on to the next box.
            for (const Card& card : Cards(task))
                if ((card.number == hidden) == right) return Moves{{card.handle, box}};
        }
        return Moves{};
    });
}

WorkPlayerSupport::AnswerFinder FormulaBoxes() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<Card> cards = Cards(task);
        if (cards.size() != 3) return Moves{};
        const bool subtract = IsSubtract(task);
        // The check for three cards above also makes sure there is an element to point at.
        const auto largest = std::max_element(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.number < b.number; });
        // With operands above zero the largest card is an addition's total or a subtraction's left
        // number. So 3 + 2 = 5 puts the 5 on box 0, and 5 - 2 = 3 puts it on box 1.
        if (!right) return Moves{{largest->handle, Box(task, subtract ? 1 : 0)}};
        const std::vector<int> amounts = NumberSentenceFinders::SentenceNumbers(task);
        if (amounts.size() < 2) return Moves{};
        // The result is worked out, not read: 5 and 2 with a minus ask for 5, 2, 3. Later numbers
        // in the sentence are ignored.
        const int left = amounts[0], second = amounts[1];
        return Place(task, cards, {left, second, subtract ? left - second : left + second});
    });
}

}  // namespace MyProject::SentenceCardFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The class names are plain strings, so the compiler does not notice when a controller is renamed.
const AnswerRegistration registrations[]{
    {"NumberAdditionSubtractSentenceCore12Controller", {&SentenceCardFinders::FormulaBoxes}},
    {"NumberAdditionSubtractSentenceCore5Controller", {&SentenceCardFinders::OperandBoxes}},
    {"NumberAdditionSubtractSentenceCore7Controller", {&SentenceCardFinders::HiddenOperandBox}},
};
}  // namespace
}  // namespace MyProject

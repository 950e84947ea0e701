/*
 * Works out which cards to drag to answer three playing-card additions, rightly or wrongly on
 * request. Each finder reads the wanted number from the screen at that moment, from the shown
 * cards, the emphasised number in the title or both, and compares it with the cards still in the
 * row. The result is a list of moves from a card's sprite to a slot, empty when no card fits. The
 * table at the end ties the finders to controller names.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionTrumpFinders.h"
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberAdditionTrumpFinders {

using WorkPlayerSupport::Moves;

namespace {

// The handle is the card's "Sprite" child: the number is read from it and the drag starts on it,
// not on the card's own node.
struct Offered {
    Platform::Node* handle;
    int number;
};

// The offered cards still in the row (placed ones hang under the slots' nodes, not under Cards).
std::vector<Offered> OfferedCards(Platform::Node* task) {
    std::vector<Offered> cards;
    Platform::Node* row = task->Find("Cards");
    // Without a row the list is empty, and the finders then return no moves.
    if (!row) return cards;
    for (DraggableSpriteCard* card : row->GetComponentsInChildren<DraggableSpriteCard>(false))
        if (card->GetNode()->ActiveInHierarchy())
            cards.push_back({card->GetNode()->Find("Sprite"), NumberSubtractWorkFinders::TrumpNumberShownBy(card->GetNode()->Find("Sprite"))});
    return cards;
}

// want is a plain function pointer, so only lambdas without captures can be passed. It runs anew
// for each answer, on the task then showing.
WorkPlayerSupport::AnswerFinder OneCardOntoSlot(int (*want)(Platform::Node* task)) {
    return WorkPlayerSupport::DragFinder([want](Platform::Node* task, bool right) {
        const int number = want(task);
        // One test serves both answers. With 6, 7 and 8 in the row and 8 wanted, a right answer
        // takes 8 and a wrong one takes 6, the first card that differs.
        for (const Offered& card : OfferedCards(task))
            if ((card.number == number) == right) return Moves{{card.handle, task->Find("Formula/Drop")}};
        return Moves{};
    });
}

}  // namespace

WorkPlayerSupport::AnswerFinder SumCard() {
    return OneCardOntoSlot([](Platform::Node* task) {
        return NumberSubtractWorkFinders::TrumpNumberShownBy(task->Find("Formula/FirstCard")) +
               NumberSubtractWorkFinders::TrumpNumberShownBy(task->Find("Formula/SecondCard"));
    });
}

// With 9 in the title and a shown card of 4, the wanted card is 5.
WorkPlayerSupport::AnswerFinder MissingAddendCard() {
    return OneCardOntoSlot([](Platform::Node* task) {
        return NumberAdditionWorkFinders::EmphasisedNumberInTitle() - NumberSubtractWorkFinders::TrumpNumberShownBy(task->Find("Formula/FirstCard"));
    });
}

WorkPlayerSupport::AnswerFinder TwoAddendCards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<Offered> cards = OfferedCards(task);
        const int total = NumberAdditionWorkFinders::EmphasisedNumberInTitle();
        // j starts after i, so a card is never paired with itself, yet two separate cards of 3
        // still make 6.
        for (size_t i = 0; i < cards.size(); ++i)
            for (size_t j = i + 1; j < cards.size(); ++j) {
                if (cards[i].number + cards[j].number != total) continue;
                if (right) return Moves{{cards[i].handle, task->Find("Formula/Drop0")}, {cards[j].handle, task->Find("Formula/Drop1")}};
                // With 1, 2 and 3 offered and a total of 3, the pair is 1 and 2, so the wrong move
                // drags 3.
                for (size_t k = 0; k < cards.size(); ++k)
                    if (k != i && k != j) return Moves{{cards[k].handle, task->Find("Formula/Drop0")}};
            }
        return Moves{};
    });
}

}  // namespace MyProject::NumberAdditionTrumpFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberAdditionTrump4Controller", {&NumberAdditionTrumpFinders::MissingAddendCard}},
    {"NumberAdditionTrump5Controller", {&NumberAdditionTrumpFinders::TwoAddendCards}},
    {"NumberTrump3Controller", [](const PlayedTemplate& t) {
        // The same controller name serves plus and minus templates, so the finder is chosen by how
        // the template's name ends.
        return ByTemplateEnding(t, {{"plus/NumberTrump3", {&NumberAdditionTrumpFinders::SumCard}}, {"minus/NumberTrump3", {&NumberSubtractWorkFinders::Trump3}}});
    }},
};
}  // namespace
}  // namespace MyProject

/*
 * Works out right and wrong answers to the card works from what the screen shows, so no task table
 * is consulted. Small readers collect the cards under a node with their numbers, the number or the
 * direction asked for in the header title, and the order given by a row's end labels. The finders
 * build on these: tap finders share one predicate for right and wrong, drag finders return moves
 * from a card to a slot, and the sliding finder returns the solved order. Everything is read when
 * a finder is called, so it fits the task then on screen. The table at the end ties the finders to
 * controller names.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTrump/NumberTrumpCardFinders.h"
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberTrumpCardFinders {

using WorkPlayerSupport::Moves;

namespace {

// The node is the one to touch: the card itself for a row or choice card, but the Sprite child for
// a loose card.
struct Card {
    Platform::Node* node;
    int number;
};

int NumberOf(Platform::Node* node) { return NumberSubtractWorkFinders::TrumpNumberShownBy(node); }

// The active cards with a picture setter directly under the path, left to right.
std::vector<Card> CardsUnder(Platform::Node* task, const char* path) {
    std::vector<Card> cards;
    Platform::Node* parent = task ? task->Find(path) : nullptr;
    if (!parent) return cards;
    // The search also reaches deeper descendants, so the parent test keeps the direct children
    // only. That also makes the local x values comparable in the sort below.
    for (SetSpriteComponent* c : parent->GetComponentsInChildren<SetSpriteComponent>(false))
        if (c->GetNode()->Parent() == parent && c->GetNode()->ActiveInHierarchy()) cards.push_back({c->GetNode(), NumberOf(c->GetNode())});
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.node->LocalPosition().x < b.node->LocalPosition().x; });
    return cards;
}

// The loose cards still under Cards (a placed one hangs under its slot), with the node to grab.
std::vector<Card> LooseCards(Platform::Node* task) {
    std::vector<Card> cards;
    Platform::Node* row = task ? task->Find("Cards") : nullptr;
    if (!row) return cards;
    for (DraggableSpriteCard* card : row->GetComponentsInChildren<DraggableSpriteCard>(false))
        if (card->GetNode()->ActiveInHierarchy()) cards.push_back({card->GetNode()->Find("Sprite"), NumberOf(card->GetNode()->Find("Sprite"))});
    return cards;
}

// Parses from the first digit on; std::stoi stops at the first character after the number, so a
// title starting "7の" gives 7. A title without a digit gives -1. The cast matters because bytes of
// Japanese text can be negative as char, which std::isdigit must not be given.
int NumberInTitle() {
    const std::string title = WorkPlayerSupport::ShownText(WorkPlayerSupport::HeaderTitleText());
    const auto digit = std::find_if(title.begin(), title.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return digit == title.end() ? -1 : std::stoi(std::string(digit, title.end()));
}

bool TitleAsksLarge() { return WorkPlayerSupport::HeaderTitleText().find("おおきい") != std::string::npos; }

// The right card by its number and the other choices, as a tap finder over the choice cards.
WorkPlayerSupport::AnswerFinder Choose(std::function<bool(Platform::Node* task, int number, const std::vector<Card>& choices)> isRight) {
    // One predicate serves both answers: right takes the first card that meets it, wrong the first
    // that does not. The result is null when no card qualifies. isRight is captured by value
    // because the finder is used after Choose has returned.
    auto pick = [isRight](Platform::Node* task, bool right) -> Platform::Node* {
        const std::vector<Card> choices = CardsUnder(task, "Choices");
        for (const Card& card : choices)
            if (isRight(task, card.number, choices) == right) return card.node;
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

int SampleNumber(Platform::Node* task) { return NumberOf(task->Find("Sample/Card")); }

// Reads the direction from the end labels: the small label left of the large one means ascending.
// A missing label also gives false, which callers take as descending.
bool Ascending(Platform::Node* task, const char* row) {
    Platform::Node* small = task->Find(std::string(row) + "/SmallHeader");
    Platform::Node* large = task->Find(std::string(row) + "/LargeHeader");
    return small && large && small->LocalPosition().x < large->LocalPosition().x;
}

}  // namespace

WorkPlayerSupport::AnswerFinder Named() {
    return Choose([](Platform::Node*, int number, const std::vector<Card>&) { return number == NumberInTitle(); });
}

WorkPlayerSupport::AnswerFinder SameAsSample() {
    return Choose([](Platform::Node* task, int number, const std::vector<Card>&) { return number == SampleNumber(task); });
}

WorkPlayerSupport::AnswerFinder Largest() {
    return Choose([](Platform::Node*, int number, const std::vector<Card>& choices) {
        const bool large = TitleAsksLarge();
        // The card is compared with itself too, so the comparison has to admit equality. With
        // choices 2, 5 and 7, a title asking for the large one leaves 7, any other title 2.
        return std::all_of(choices.begin(), choices.end(), [&](const Card& c) { return large ? c.number <= number : c.number >= number; });
    });
}

WorkPlayerSupport::AnswerFinder BeyondSample() {
    return Choose([](Platform::Node* task, int number, const std::vector<Card>&) {
        // Strict on both sides, so a choice equal to the sample counts as wrong. With sample 4 and
        // a title asking for larger, 5 is right and 3 is wrong.
        return TitleAsksLarge() ? number > SampleNumber(task) : number < SampleNumber(task);
    });
}

WorkPlayerSupport::AnswerFinder FillGap() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        Platform::Node* slot = task->Find("Row/Drop");
        const std::vector<Card> row = CardsUnder(task, "Row");
        for (const Card& loose : LooseCards(task)) {
            // Tries each loose card as if it lay in the gap. The slot and the row's cards share
            // one parent, so sorting by local x gives the row as it would look once filled.
            std::vector<std::pair<float, int>> filled{{slot->LocalPosition().x, loose.number}};
            for (const Card& c : row) filled.emplace_back(c.node->LocalPosition().x, c.number);
            std::sort(filled.begin(), filled.end());
            // The first two cards set the step and the rest must keep it. With 1 and 3 around the
            // gap, 2 gives 1 2 3 and fits, while 4 gives 1 4 3, a step of 3, and does not. This
            // needs at least one shown card in the row.
            const int step = filled[1].second - filled[0].second;
            bool fits = step == 1 || step == -1;
            for (size_t i = 1; i < filled.size(); ++i) fits = fits && filled[i].second - filled[i - 1].second == step;
            // The same trial finds either answer: a card that fits when the right one is wanted,
            // one that does not otherwise.
            if (fits == right) return Moves{{loose.node, slot}};
        }
        return Moves{};
    });
}

WorkPlayerSupport::AnswerFinder CardsOntoSlots() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> slots;
        for (DropComponent* slot : task->Find("Slots")->GetComponentsInChildren<DropComponent>(false)) slots.push_back(slot->GetNode());
        std::sort(slots.begin(), slots.end(), [](Platform::Node* a, Platform::Node* b) { return a->LocalPosition().x < b->LocalPosition().x; });
        std::vector<Card> cards = LooseCards(task);
        const bool ascending = Ascending(task, "Slots");
        // Puts the cards in the order the labels ask for, so that card j belongs on slot j of the
        // slots sorted from the left.
        std::sort(cards.begin(), cards.end(), [ascending](const Card& a, const Card& b) { return ascending ? a.number < b.number : a.number > b.number; });
        Moves moves;
        if (!right) {
            // The first card of the order onto the second slot.
            if (cards.size() >= 2 && slots.size() >= 2) moves.push_back({cards[0].node, slots[1]});
            return moves;
        }
        // Pairs cards and slots by position and stops at the shorter list.
        for (size_t j = 0; j < cards.size() && j < slots.size(); ++j) moves.push_back({cards[j].node, slots[j]});
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder SlideIntoOrder() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        std::vector<int> numbers;
        for (SortPuzzle::NumberCard* card : task->GetComponentsInChildren<SortPuzzle::NumberCard>(false)) {
            const int number = NumberOf(card->GetNode()->Find("Plate"));
            row.cards.emplace_back(card->GetNode(), std::to_string(number));
            numbers.push_back(number);
        }
        const bool ascending = Ascending(task, "Row");
        // The numbers are sorted as integers before they become labels; sorted as text, "10" would
        // come before "9".
        std::sort(numbers.begin(), numbers.end(), [ascending](int a, int b) { return ascending ? a < b : a > b; });
        for (int n : numbers) row.solution.push_back(std::to_string(n));
        return row;
    });
}

}  // namespace MyProject::NumberTrumpCardFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The first three controllers have one way to answer each. The select controller plays four rules,
// so its finder is chosen by how the played template's name ends, and "/larger" covers both
// directions because BeyondSample reads the title.
const AnswerRegistration registrations[]{
    {"NumberTrumpCore1Controller", {&NumberTrumpCardFinders::FillGap}},
    {"NumberTrumpOrder2Controller", {&NumberTrumpCardFinders::CardsOntoSlots}},
    {"NumberTrumpOrder3Controller", {&NumberTrumpCardFinders::SlideIntoOrder, WorkResult::AllCorrect}},
    {"NumberTrumpSelectController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"/named", {&NumberTrumpCardFinders::Named}}, {"/same", {&NumberTrumpCardFinders::SameAsSample}},
                                    {"/largest", {&NumberTrumpCardFinders::Largest}}, {"/larger", {&NumberTrumpCardFinders::BeyondSample}}});
    }},
};
}  // namespace
}  // namespace MyProject

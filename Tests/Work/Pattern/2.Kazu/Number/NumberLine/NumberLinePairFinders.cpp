/*
 * Works out, from the live nodes of a task, the taps, drags and typed numbers that answer the
 * number line and number pair works, rightly or wrongly. The finders collect labels, cards and
 * places from left to right, read them as numbers or pictures, and hand back nodes or moves for
 * the work player to carry out. The card works look first at what already lies on the panels, so
 * an answer can go on from a partly filled board. Where the nodes don't fit what a finder expects,
 * it gives a null node, -1 or no moves. The table at the end ties each finder to its controller.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLine/NumberLinePairFinders.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberLinePairFinders {

namespace {

using WorkPlayerSupport::Moves;

// The active children of parent whose names start with name, left to right.
std::vector<Platform::Node*> InOrder(Platform::Node* parent, const std::string& name) {
    std::vector<Platform::Node*> out;
    if (!parent) return out;
    for (int k = 0; k < parent->ChildCount(); ++k) {
        Platform::Node* child = parent->GetChild(k);
        // Only the start of the name has to match, so copies with something added to the name are
        // found too.
        if (child->ActiveInHierarchy() && child->Name().rfind(name, 0) == 0) out.push_back(child);
    }
    // Sorted by place on the screen, because the order of the children need not be the order seen.
    std::sort(out.begin(), out.end(), [](Platform::Node* a, Platform::Node* b) { return a->Position().x < b->Position().x; });
    return out;
}

std::string TextOf(Platform::Node* node) {
    auto* text = node ? node->GetComponentInChildren<Platform::TextMesh>(true) : nullptr;
    return text ? WorkPlayerSupport::ShownText(text->text()) : std::string();
}

// Only plain digits count: "12" gives 12, while "?", an empty text or a missing node gives -1,
// which no text can spell here because a minus sign is not a digit.
int NumberOf(Platform::Node* node) {
    const std::string text = TextOf(node);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) ? std::stoi(text) : -1;
}

// One entry for each node, -1 included, so an index into the numbers is also an index into the
// nodes.
std::vector<int> Numbers(const std::vector<Platform::Node*>& nodes) {
    std::vector<int> numbers;
    for (Platform::Node* node : nodes) numbers.push_back(NumberOf(node));
    return numbers;
}

// 4, 5, 6 counts up and 4, 6, 5 does not. An empty list does not either, so a row without labels
// is never taken for the ordered one.
bool CountsUp(const std::vector<int>& numbers) {
    for (size_t i = 1; i < numbers.size(); ++i)
        if (numbers[i] != numbers[i - 1] + 1) return false;
    return !numbers.empty();
}

// The card under a panel standing on its place (the card is put under the panel when it is dropped).
Platform::Node* CardOn(Platform::Node* panel, Platform::Node* place) {
    for (int k = 0; panel && place && k < panel->ChildCount(); ++k) {
        Platform::Node* child = panel->GetChild(k);
        if (child->Name().rfind("CardSource", 0) != 0) continue;
        // A dropped card is a child of the panel and not of the slot, so only its position tells
        // tens from ones. Depth is left out of the comparison.
        const glm::vec3 a = child->Position(), b = place->Position();
        if (std::abs(a.x - b.x) < 0.3f && std::abs(a.y - b.y) < 0.3f) return child;
    }
    return nullptr;
}

// A picture by where it sits in its texture: two loads of one picture may be two sprite objects.
std::string PictureOf(Platform::Node* card) {
    Platform::Node* sprite = card ? card->Find("Sprite") : nullptr;
    auto* renderer = sprite ? sprite->GetComponent<Platform::SpriteRenderer>() : nullptr;
    const Platform::Sprite* picture = renderer ? renderer->sprite().get() : nullptr;
    if (!picture) return {};
    // The texture alone would not do, since several pictures can share one; the corner of the
    // rectangle tells them apart. The key is only good for comparing within one run.
    return std::to_string(reinterpret_cast<std::uintptr_t>(picture->texture())) + ":" + std::to_string(picture->rect().x) + "," +
           std::to_string(picture->rect().y);
}

// The panel is where a dropped card is looked for, the slot is where it has to be dropped.
struct Place {
    Platform::Node* panel;
    Platform::Node* slot;
};

// Panel by panel, tens before ones: 0 and 1 are the first panel's places, 2 and 3 the second's.
// The finders below rely on these indices.
std::vector<Place> PanelPlaces(Platform::Node* task) {
    std::vector<Place> places;
    for (Platform::Node* panel : InOrder(task->Find("Panels"), "PanelSource"))
        for (const char* name : {"Tens", "Ones"}) places.push_back({panel, panel->Find(name)});
    return places;
}

// Moves that fill every empty place with a card of the wanted key, the cards still in the row taken
// left to right.
template <class Key>
Moves Fill(const std::vector<Place>& places, const std::vector<Key>& wanted, std::vector<Platform::Node*> cards, Key (*keyOf)(Platform::Node*)) {
    Moves moves;
    for (size_t i = 0; i < places.size() && i < wanted.size(); ++i) {
        // A filled place is passed over but still uses up its entry in wanted, so the remaining
        // keys stay with their own places.
        if (CardOn(places[i].panel, places[i].slot)) continue;
        const auto card = std::find_if(cards.begin(), cards.end(), [&](Platform::Node* c) { return keyOf(c) == wanted[i]; });
        // One missing card gives up the whole plan, so the player never gets half an answer.
        if (card == cards.end()) return {};
        moves.push_back({*card, places[i].slot});
        // Taken out of this function's own copy of the list, so a key wanted twice gets two
        // different cards.
        cards.erase(card);
    }
    return moves;
}

// A refused drop after the first place holds a card of key: that place filled first when it is empty,
// then a second card of the key onto refused.
template <class Key>
Moves SecondOfKey(const std::vector<Platform::Node*>& cards, const Key& key, Key (*keyOf)(Platform::Node*), bool firstPlaced, Platform::Node* first,
                  Platform::Node* refused) {
    std::vector<Platform::Node*> same;
    for (Platform::Node* card : cards)
        if (keyOf(card) == key) same.push_back(card);
    Moves moves;
    if (!firstPlaced && !same.empty()) moves.push_back({same.front(), first});
    // A card already on the first place has left the row, so the row's first match is the second
    // of its key. Otherwise that match goes onto the first place and the one after it is refused.
    const size_t other = firstPlaced ? 0 : 1;
    if (same.size() > other) moves.push_back({same[other], refused});
    return moves;
}

}  // namespace

WorkPlayerSupport::AnswerFinder TypeHiddenNumber() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) {
        const std::vector<Platform::Node*> labels = InOrder(task->Find("Line/Labels"), "LabelSource");
        if (labels.empty()) return -1;
        // The hidden labels keep their numbers; only the question's shows "?" (or what is being typed).
        const int first = NumberOf(labels.front());
        // The first label gives the count. In 4, 5, ?, 7 the label at index 2 should be 4 + 2 = 6
        // but reads as -1, so 6 is typed.
        for (size_t i = 0; i < labels.size(); ++i)
            if (NumberOf(labels[i]) != first + static_cast<int>(i)) return first + static_cast<int>(i);
        return -1;
    });
}

WorkPlayerSupport::AnswerFinder DragArrow() {
    auto finder = WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<Platform::Node*> labels = InOrder(task->Find("Line/Labels"), "LabelSource");
        const std::string asked = WorkPlayerSupport::EmphasisedTitleText();
        // The wrong drag goes to the leftmost label; the right one has no target until a label
        // shows the number stressed in the title.
        Platform::Node* target = right ? nullptr : labels.empty() ? nullptr : labels.front();
        for (Platform::Node* label : labels)
            if (right && TextOf(label) == asked) target = label;
        return Moves{{task->Find("Line/Arrow"), target}};
    });
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

WorkPlayerSupport::AnswerFinder OrderedRow() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::vector<Platform::Node*> rows = InOrder(task->Find("Rows"), "RowSource");
        std::vector<Platform::Node*> ordered, other;
        for (Platform::Node* row : rows) (CountsUp(Numbers(InOrder(row->Find("Labels"), "LabelSource"))) ? ordered : other).push_back(row);
        const std::vector<Platform::Node*>& pick = right ? ordered : other;
        // A row is tapped only if it is the single one of its kind; with none or several the
        // choice would be a guess.
        return std::vector<Platform::Node*>{pick.size() == 1 ? pick.front() : nullptr};
    });
}

WorkPlayerSupport::AnswerFinder SwappedNumber() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::vector<Platform::Node*> labels = InOrder(task->Find("Line/Labels"), "LabelSource");
        const std::vector<int> numbers = Numbers(labels);
        // In 1, 2, 4, 3, 5 the first drop is at index 2, so the right tap is on 4. The wrong one
        // is three labels on, past the swapped pair and round the end: (2 + 3) % 5 = 0, the label
        // 1.
        for (size_t i = 0; i + 1 < numbers.size(); ++i)
            if (numbers[i] > numbers[i + 1]) return std::vector<Platform::Node*>{right ? labels[i] : labels[(i + 3) % labels.size()]};
        return std::vector<Platform::Node*>{nullptr};
    });
}

WorkPlayerSupport::AnswerFinder TwoDigitNumbers() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<Place> places = PanelPlaces(task);
        const std::vector<Platform::Node*> cards = InOrder(task->Find("Cards"), "CardSource");
        if (places.size() != 4 || cards.empty()) return Moves{};
        Platform::Node* firstTens = CardOn(places[0].panel, places[0].slot);
        // Once the first tens place is filled its card decides d1, so a later call keeps to the
        // numbers already begun.
        const int d1 = firstTens ? NumberOf(firstTens) : NumberOf(cards.front());
        int d2 = -1;
        for (Platform::Node* card : cards)
            if (NumberOf(card) != d1) d2 = NumberOf(card);
        // d1 into the second panel's tens once the first holds it there: the same digit in one place.
        if (!right) return SecondOfKey<int>(cards, d1, &NumberOf, firstTens != nullptr, places[0].slot, places[2].slot);
        // The two numbers are each other's digits reversed: 3 and 5 make 35 and 53, which in the
        // order of the places is 3, 5, 5, 3.
        return Fill<int>(places, {d1, d2, d2, d1}, cards, &NumberOf);
    });
}

WorkPlayerSupport::AnswerFinder LargestOrSmallest() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<Platform::Node*> slots = InOrder(task->Find("Slots"), "SlotSource");
        const std::vector<Platform::Node*> cards = InOrder(task->Find("Cards"), "CardSource");
        std::vector<int> digits = Numbers(cards);
        // The asked side by the title the row gives for it.
        static const TestSupport::ShippedWorkRow row("number_pair_2");
        const bool largest = WorkPlayerSupport::ShownText(WorkPlayerSupport::HeaderTitleText()) == WorkPlayerSupport::ShownText(row.Title({}, "largest").text);
        std::sort(digits.begin(), digits.end());
        if (largest) std::reverse(digits.begin(), digits.end());
        Moves moves;
        // For the largest number from 2, 7 and 5 the digits become 7, 5, 2 and go to the slots
        // from the left.
        for (size_t i = 0; i < slots.size() && i < digits.size(); ++i)
            for (Platform::Node* card : cards)
                if (NumberOf(card) == digits[i]) moves.push_back({card, slots[right ? i : (i + 1) % slots.size()]});
        // A single misplaced card is enough: in that example 7 goes to the second slot and nothing
        // else moves.
        if (!right) moves.resize(std::min<size_t>(moves.size(), 1));
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder PicturePairs() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<Place> places = PanelPlaces(task);
        const std::vector<Platform::Node*> cards = InOrder(task->Find("Cards"), "CardSource");
        if (places.size() != 6 || cards.empty()) return Moves{};
        Platform::Node* first = CardOn(places[0].panel, places[0].slot);
        const std::string a = first ? PictureOf(first) : PictureOf(cards.front());
        // The first picture twice in the first panel.
        if (!right) return SecondOfKey<std::string>(cards, a, &PictureOf, first != nullptr, places[0].slot, places[1].slot);
        std::vector<std::string> rest;
        // The other pictures, each listed once, in the order in which they first appear in the
        // row.
        for (Platform::Node* card : cards)
            if (PictureOf(card) != a && std::find(rest.begin(), rest.end(), PictureOf(card)) == rest.end()) rest.push_back(PictureOf(card));
        if (rest.size() != 2) return Moves{};
        const std::string b = rest[0], c = rest[1];
        // Three pictures make three different pairs, one to a panel: a with b, a with c, b with c.
        // Each picture is needed twice.
        return Fill<std::string>(places, {a, b, a, c, b, c}, cards, &PictureOf);
    });
}

}  // namespace MyProject::NumberLinePairFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The controllers are named as text, so the compiler does not notice when a class gets another
// name and its entry here does not.
const AnswerRegistration registrations[]{
    {"NumberLine1Controller", {&NumberLinePairFinders::TypeHiddenNumber}},
    {"NumberLine2Controller", {&NumberLinePairFinders::DragArrow, WorkResult::AllCorrect}},
    {"NumberLine3Controller", {&NumberLinePairFinders::OrderedRow}},
    {"NumberLine4Controller", {&NumberLinePairFinders::SwappedNumber}},
    {"NumberPair1Controller", {&NumberLinePairFinders::TwoDigitNumbers}},
    {"NumberPair2Controller", {&NumberLinePairFinders::LargestOrSmallest}},
    {"NumberPair3Controller", {&NumberLinePairFinders::PicturePairs}},
};
}  // namespace
}  // namespace MyProject

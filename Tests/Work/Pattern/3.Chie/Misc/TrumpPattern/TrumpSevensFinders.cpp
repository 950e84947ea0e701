/*
 * Works out which offered card belongs in each empty cell of a card board and turns the result
 * into drag moves. FillGaps lists the slots and the loose cards, asks CardFor what each slot
 * needs, and compares that with what Shown reads off each card. Both sides are "suit_number"
 * strings, so they match only because both number parts are written by std::to_string. Nothing is
 * kept between calls: places and pictures are read from the nodes each time.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpSevensFinders.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::TrumpSevensFinders {

namespace {
const char* const kSuits[] = {"club", "diamond", "heart", "spade"};

// Board places as whole hundredths, so cells of one row or column compare equal.
int Key(float v) { return static_cast<int>(std::lround(v * 100.0f)); }

// Rows compare by rounded key, so a tiny offset does not split one: y 1.201 and 1.199 both give
// 120, and x then decides.
bool ByPlace(Platform::Node* a, Platform::Node* b) {
    const glm::vec3 p = a->LocalPosition(), q = b->LocalPosition();
    return Key(p.y) != Key(q.y) ? p.y > q.y : p.x < q.x;
}

// Local positions compare only between siblings, so deeper nodes are dropped before the sort.
std::vector<Platform::Node*> Direct(Platform::Node* parent, const std::vector<Platform::Node*>& nodes) {
    std::vector<Platform::Node*> out;
    for (Platform::Node* n : nodes)
        if (n->Parent() == parent && n->ActiveInHierarchy()) out.push_back(n);
    std::sort(out.begin(), out.end(), ByPlace);
    return out;
}

std::vector<Platform::Node*> Panels(Platform::Node* board) {
    std::vector<Platform::Node*> nodes;
    for (SetSpriteComponent* c : board->GetComponentsInChildren<SetSpriteComponent>(false)) nodes.push_back(c->GetNode());
    return Direct(board, nodes);
}
}  // namespace

// The last underscore splits the name: "Cards/heart_7" gives ("heart", 7). Without one the number
// is -1, and atoi gives 0 when no digits follow.
std::pair<std::string, int> SuitAndNumber(const std::string& picture) {
    const size_t slash = picture.rfind('/');
    const std::string name = slash == std::string::npos ? picture : picture.substr(slash + 1);
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return {name, -1};
    return {name.substr(0, underscore), std::atoi(name.c_str() + underscore + 1)};
}

// Rebuilding the name drops the folder and leading zeros, so "heart_07" reads as "heart_7". A null
// node, or one with no renderer or sprite, gives "".
std::string Shown(Platform::Node* card) {
    auto* renderer = card ? card->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite()) return {};
    const auto [suit, number] = SuitAndNumber(renderer->sprite()->Name());
    return suit + "_" + std::to_string(number);
}

std::vector<Platform::Node*> EmptySlots(Platform::Node* task) {
    Platform::Node* board = task ? task->Find("Board") : nullptr;
    if (!board) return {};
    std::vector<Platform::Node*> nodes;
    for (DropComponent* slot : board->GetComponentsInChildren<DropComponent>(false))
        if (!slot->GetNode()->GetComponentInChildren<DraggableSpriteCard>(false)) nodes.push_back(slot->GetNode());
    return Direct(board, nodes);
}

std::vector<Platform::Node*> LooseCards(Platform::Node* task) {
    Platform::Node* choices = task ? task->Find("Choices") : nullptr;
    if (!choices) return {};
    std::vector<Platform::Node*> nodes;
    for (DraggableSpriteCard* card : choices->GetComponentsInChildren<DraggableSpriteCard>(false)) nodes.push_back(card->GetNode());
    std::vector<Platform::Node*> out;
    // The order comes from the card nodes; only afterwards is each swapped for its Sprite child.
    for (Platform::Node* n : Direct(choices, nodes)) out.push_back(n->Find("Sprite"));
    return out;
}

std::string CardFor(Platform::Node* task, Platform::Node* slot) {
    Platform::Node* board = task ? task->Find("Board") : nullptr;
    if (!board || !slot) return {};
    const std::vector<Platform::Node*> panels = Panels(board);
    if (panels.empty()) return {};
    // Columns in order of their places; the run's numbers rise by one a column.
    std::set<int> xs;
    for (Platform::Node* n : panels) xs.insert(Key(n->LocalPosition().x));
    // Slots, filled or not, add their columns too. With panels at x 0 and 2 and a slot at 1,
    // leaving the slot out would make the last column 1 instead of 2.
    for (DropComponent* s : board->GetComponentsInChildren<DropComponent>(false)) xs.insert(Key(s->GetNode()->LocalPosition().x));
    // The slot must belong to this board; an x missing from the set would give the column count
    // instead of an index.
    auto column = [&](Platform::Node* n) { return static_cast<int>(std::distance(xs.begin(), xs.find(Key(n->LocalPosition().x)))); };
    const auto [anySuit, anyNumber] = SuitAndNumber(Shown(panels.front()));
    // One visible card fixes the whole run: a 5 in column 1 puts 5 + 3 - 1 = 7 in column 3.
    const int number = anyNumber + column(slot) - column(panels.front());

    std::map<int, std::string> rowSuits;
    // Later panels overwrite earlier ones of the same row, which relies on a row holding a single
    // suit.
    for (Platform::Node* n : panels) rowSuits[Key(n->LocalPosition().y)] = SuitAndNumber(Shown(n)).first;
    std::string suit;
    if (auto at = rowSuits.find(Key(slot->LocalPosition().y)); at != rowSuits.end()) {
        suit = at->second;
    } else {
        // A row with every card hidden: the suit no row shows, when only one is left.
        std::vector<std::string> left;
        for (const char* s : kSuits) {
            if (std::none_of(rowSuits.begin(), rowSuits.end(), [&](const auto& r) { return r.second == s; })) left.push_back(s);
        }
        // Two fully hidden rows leave two suits, and nothing on the board tells which row has
        // which.
        if (left.size() != 1) return {};
        suit = left.front();
    }
    return suit + "_" + std::to_string(number);
}

WorkPlayerSupport::AnswerFinder FillGaps() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        WorkPlayerSupport::Moves moves;
        const std::vector<Platform::Node*> slots = EmptySlots(task);
        std::vector<Platform::Node*> cards = LooseCards(task);
        for (Platform::Node* slot : slots) {
            const std::string wanted = CardFor(task, slot);
            // With right set this finds the matching card; otherwise the first card that differs.
            const auto card = std::find_if(cards.begin(), cards.end(), [&](Platform::Node* c) { return (Shown(c) == wanted) == right; });
            if (card == cards.end()) continue;
            moves.push_back({*card, slot});
            // A single misplaced card is enough for a wrong answer.
            if (!right) return moves;
            // A used card leaves the list so that no later slot can claim it. The iterator is
            // invalid from here on.
            cards.erase(card);
        }
        return moves;
    });
}

}  // namespace MyProject::TrumpSevensFinders

// The controller class this finder answers in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"TrumpSevens1Controller", {&TrumpSevensFinders::FillGaps}},
};
}  // namespace
}  // namespace MyProject

/*
 * Works out the drags or taps that answer the decomposition screens, reading numbers, sprites and
 * positions from the nodes under the task. Each finder wraps a lambda that gets the task node and
 * whether the answer should be right. Comparing a match with `right` lets one search serve both
 * outcomes, since a wrong answer is a candidate whose match is false. When no move of the wanted
 * sort is found, the returned list is empty. The table at the end ties each finder to a controller
 * by class name.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberDecompose/NumberDecomposeFinders.h"
#include <algorithm>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberDecomposeFinders {

// The missing part is the shown total less the shown left part: with 7 and 3 the right card is 4,
// and the wrong one is the first card of any other number.
WorkPlayerSupport::AnswerFinder MissingPart() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const int want = WorkPlayerSupport::NumberShownAt(task, "Total") - WorkPlayerSupport::NumberShownAt(task, "Left");
        for (DraggableNumberCard* card : task->GetComponentsInChildren<DraggableNumberCard>(false))
            if ((card->Number() == want) == right) return WorkPlayerSupport::Moves{{card->GetNode()->Find("Plate"), task->Find("Gap")}};
        return WorkPlayerSupport::Moves{};
    });
}

WorkPlayerSupport::AnswerFinder SplitIntoBoxes() {
    // Plans only the moves still needed from where the cards lie now, so cards already in a box
    // are counted and stay put. With 2 and 3 shown and five free cards, the right answer drags two
    // to Box0 and three to Box1; the wrong one drags three to Box0, one too many.
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        Platform::Node* boxes[2] = {task->Find("Box0"), task->Find("Box1")};
        int missing[2] = {WorkPlayerSupport::NumberShownAt(task, "Number0"), WorkPlayerSupport::NumberShownAt(task, "Number1")};
        // A card in a box lies nearer the boxes than the row of cards it started in.
        Platform::Node* row = task->Find("Cards");
        if (!row || !boxes[0] || !boxes[1]) return WorkPlayerSupport::Moves{};
        // The boxes lie below the row of cards, so a height under this midpoint means the card is
        // already in a box. `between` then tells which box.
        const float middle = (row->Position().y + boxes[0]->Position().y) / 2.0f;
        const float between = (boxes[0]->Position().x + boxes[1]->Position().x) / 2.0f;
        std::vector<Platform::Node*> free;
        for (DraggableSpriteCard* card : task->GetComponentsInChildren<DraggableSpriteCard>(false)) {
            const glm::vec3 at = card->GetNode()->Position();
            // The count can fall below 0 when a box holds too many cards; the loop below then adds
            // none to it.
            if (at.y < middle) --missing[at.x < between ? 0 : 1];
            else free.push_back(card->GetNode()->Find("Sprite"));
        }
        WorkPlayerSupport::Moves moves;
        size_t next = 0;
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < (right || i == 0 ? missing[i] : 0) && next < free.size(); ++k) moves.push_back({free[next++], boxes[i]});
        // Box0 has its full number by now, so one more card overfills it. If no free card is left,
        // there is no wrong move to make, as with 3 and 0 over three cards.
        if (!right) {
            if (next >= free.size()) return WorkPlayerSupport::Moves{};
            moves.push_back({free[next], boxes[0]});
        }
        return moves;
    });
}

// Counts the pictures that share the sprite of Box0's mark and takes all others as the second
// kind. The right answer fills both boxes, the wrong one puts a card of another number on Box0
// alone.
WorkPlayerSupport::AnswerFinder KindCounts() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        Platform::Node* mark = task->Find("Box0Mark");
        Platform::Node* pictures = task->Find("Pictures");
        if (!mark || !pictures) return WorkPlayerSupport::Moves{};
        const auto& firstKind = mark->GetComponent<Platform::SpriteRenderer>()->sprite();
        int counts[2] = {0, 0};
        for (SpriteButtonWithNumberSimple* picture : pictures->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
            ++counts[picture->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>(false)->sprite() == firstKind ? 0 : 1];
        std::vector<DraggableNumberCard*> cards = task->GetComponentsInChildren<DraggableNumberCard>(false);
        WorkPlayerSupport::Moves moves;
        for (int box = 0; box < (right ? 2 : 1); ++box) {
            const std::string boxName = box == 0 ? "Box0" : "Box1";
            for (auto it = cards.begin(); it != cards.end(); ++it)
                if (((*it)->Number() == counts[box]) == right) {
                    moves.push_back({(*it)->GetNode()->Find("Plate"), task->Find(boxName)});
                    // A used card leaves the list, so equal counts such as 2 and 2 take two
                    // different cards. The erase invalidates `it`, so the loop must end here.
                    cards.erase(it);
                    break;
                }
        }
        // A partly found answer is dropped whole, so two drags or none come back for the right
        // answer.
        return moves.size() == (right ? 2u : 1u) ? moves : WorkPlayerSupport::Moves{};
    });
}

namespace {
// Cards in column order onto the slots whose shown counts are theirs; the wrong move puts the top
// card on a slot of another count.
template <class Card>
WorkPlayerSupport::Moves CardsOntoSlots(Platform::Node* task, bool right, const int (&counts)[3], int (*cardCount)(Card*)) {
    std::vector<Card*> cards = task->GetComponentsInChildren<Card>(false);
    // A greater y is higher on the screen, so this puts the top card first.
    std::sort(cards.begin(), cards.end(), [](Card* l, Card* r) { return l->GetNode()->Position().y > r->GetNode()->Position().y; });
    WorkPlayerSupport::Moves moves;
    bool taken[3] = {false, false, false};
    for (Card* card : cards) {
        for (int i = 0; i < 3; ++i)
            if (!taken[i] && (counts[i] == cardCount(card)) == right) {
                taken[i] = true;
                moves.push_back({card->GetNode()->Find("Plate"), task->Find("Slot" + std::to_string(i))});
                break;
            }
        if (!right) break;
    }
    return moves.size() == (right ? 3u : 1u) ? moves : WorkPlayerSupport::Moves{};
}
}  // namespace

WorkPlayerSupport::AnswerFinder NumeralsOntoGroups() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        int counts[3];
        for (int i = 0; i < 3; ++i) {
            Platform::Node* group = task->Find("Group" + std::to_string(i));
            // A group that is not found counts as -1, which keeps it apart from an empty group of
            // 0.
            counts[i] = group ? static_cast<int>(group->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false).size()) : -1;
        }
        return CardsOntoSlots<DraggableNumberCard>(task, right, counts, [](DraggableNumberCard* card) { return card->Number(); });
    });
}

WorkPlayerSupport::AnswerFinder PicturesOntoNumerals() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        int counts[3];
        for (int i = 0; i < 3; ++i) counts[i] = WorkPlayerSupport::NumberShownAt(task, "Number" + std::to_string(i));
        return CardsOntoSlots<DraggableNumberSpriteCard>(task, right, counts,
                                                         [](DraggableNumberSpriteCard* card) { return static_cast<int>(card->SpriteButtons().size()); });
    });
}

namespace {
// The pointer is borrowed from the renderer and serves only to compare identity; it is null when
// the picture has no renderer.
const Platform::Sprite* SpriteOf(SpriteButtonWithNumberSimple* picture) {
    auto* renderer = picture->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>(false);
    return renderer ? renderer->sprite().get() : nullptr;
}

// Whether the row's pictures before its sign and after it match the group's two colours in number.
bool RowMatchesGroup(Platform::Node* row, const std::vector<SpriteButtonWithNumberSimple*>& group) {
    Platform::Node* sign = row->Find("Base/And");
    if (!sign) return false;
    const float signX = sign->Position().x;
    const Platform::Sprite* sprites[2] = {nullptr, nullptr};
    int rowCounts[2] = {0, 0};
    for (SpriteButtonWithNumberSimple* picture : row->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false)) {
        const int side = picture->GetNode()->Position().x < signX ? 0 : 1;
        // Keeps the last sprite seen on a side, which relies on each side showing a single colour.
        sprites[side] = SpriteOf(picture);
        ++rowCounts[side];
    }
    int groupCounts[2] = {0, 0};
    for (SpriteButtonWithNumberSimple* picture : group) {
        const Platform::Sprite* sprite = SpriteOf(picture);
        // When the left side is empty, pictures unlike the right side's sprite count as the first
        // colour. A row of 0 + 2 against a group of one each then gives 0, 2 against 1, 1 and does
        // not match.
        if (sprite == sprites[0] || (!sprites[0] && sprite != sprites[1])) ++groupCounts[0];
        else ++groupCounts[1];
    }
    return rowCounts[0] == groupCounts[0] && rowCounts[1] == groupCounts[1];
}
}  // namespace

// Taps the first row whose match with the group agrees with the wanted outcome.
WorkPlayerSupport::AnswerFinder ColourSplit() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        Platform::Node* groupNode = task->Find("Group");
        if (!groupNode) return std::vector<Platform::Node*>{};
        const std::vector<SpriteButtonWithNumberSimple*> group = groupNode->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false);
        for (const char* name : {"Row0", "Row1"})
            if (Platform::Node* row = task->Find(name); row && RowMatchesGroup(row, group) == right) return std::vector<Platform::Node*>{row};
        return std::vector<Platform::Node*>{};
    });
}

}  // namespace MyProject::NumberDecomposeFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The names are plain strings the compiler cannot check against the classes, so renaming a
// controller means changing its entry here too.
const AnswerRegistration registrations[]{
    {"NumberDecompose11Controller", {&NumberDecomposeFinders::PicturesOntoNumerals}},
    {"NumberDecompose12Controller", {&NumberDecomposeFinders::MissingPart}},
    {"NumberDecompose13Controller", {&NumberDecomposeFinders::NumeralsOntoGroups}},
    {"NumberDecompose14Controller", {&NumberDecomposeFinders::KindCounts}},
    {"NumberDecompose1Controller", {&NumberDecomposeFinders::ColourSplit}},
    {"NumberDecompose3Controller", {&NumberDecomposeFinders::SplitIntoBoxes}},
};
}  // namespace
}  // namespace MyProject

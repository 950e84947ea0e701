/*
 * Works out the right or a wrong answer of a counting screen from what its nodes show, so that a
 * work player can tap or drag it. The finder makers share the small readers at the top, which turn
 * text into a number or gather the active pictures. Tap answers go through Pick, which makes a
 * right and a wrong lookup from one function, while the drag answer returns a list of moves. The
 * table at the end ties controller class names to these makers. Nothing is kept between calls, so
 * a lookup reflects the screen at the moment it runs.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelect/NumberSelectFinders.h"
#include <cctype>
#include <map>
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/NumberPanel.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelect/Scripts/NumberSelect2/NumberPanel.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberSelectFinders {

namespace {

// Yields -1 for a null node, a node without text, or text that does not start with a digit. A
// shown count is never negative, so -1 matches no group. Only the leading digits are read: "12x"
// gives 12.
int NumberIn(Platform::Node* node) {
    const auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    const std::string s = text ? text->text() : "";
    return s.empty() || !std::isdigit(static_cast<unsigned char>(s[0])) ? -1 : std::stoi(s);
}

// The active check leaves out pictures that are in the tree but switched off, which would
// otherwise raise the count. A null node gives an empty list, so callers may pass the result of a
// failed Find.
std::vector<SpriteButtonWithNumberSimple*> Shown(Platform::Node* node) {
    std::vector<SpriteButtonWithNumberSimple*> out;
    if (!node) return out;
    for (auto* picture : node->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
        if (picture->GetNode()->ActiveInHierarchy()) out.push_back(picture);
    return out;
}

// The first number of the shown title ("かずが  「3」の ...").
int AskedInTitle() {
    // The title is scanned byte by byte. The cast to unsigned char matters because the bytes of
    // kana may be negative as plain char, which isdigit does not accept. In the title above, the
    // scan stops at the 3 and stoi ends at the bracket after it.
    const std::string title = WorkPlayerSupport::ShownText(WorkPlayerSupport::HeaderTitleText());
    for (size_t i = 0; i < title.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(title[i]))) return std::stoi(title.substr(i));
    return -1;
}

// Both lookups hold their own copy of pick and differ only in the flag they pass, so a finder
// states its rule once and compares the outcome with right.
WorkPlayerSupport::AnswerFinder Pick(std::function<Platform::Node*(Platform::Node* task, bool right)> pick) {
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

}  // namespace

int PicturesShown(Platform::Node* node) {
    Platform::Node* pictures = node ? node->Find("Pictures") : nullptr;
    return static_cast<int>(Shown(pictures ? pictures : node).size());
}

// Counts of 3 and 4 make isSame false: the right answer is then Different and the wrong one Same.
// With fewer than two active panels there is nothing to compare, and no target is returned.
WorkPlayerSupport::AnswerFinder SameOrDifferent() {
    return Pick([](Platform::Node* task, bool right) -> Platform::Node* {
        std::vector<int> counts;
        for (auto* panel : task->GetComponentsInChildren<NumberSameCount1::NumberPanel>(false))
            if (panel->GetNode()->ActiveInHierarchy()) counts.push_back(static_cast<int>(Shown(panel->GetNode()).size()));
        if (counts.size() < 2) return nullptr;
        const bool isSame = std::ranges::all_of(counts, [&](int n) { return n == counts.front(); });
        return task->Find(isSame == right ? "Answers/Same" : "Answers/Different");
    });
}

// With three pictures and buttons 2 and 3, right returns the 3 and wrong the 2. A button whose
// numeral cannot be read gives -1 and so can only be a wrong answer.
WorkPlayerSupport::AnswerFinder TapNumeral() {
    return Pick([](Platform::Node* task, bool right) -> Platform::Node* {
        const int count = PicturesShown(task);
        for (auto* button : task->GetComponentsInChildren<NumberButton>(false))
            if (button->GetNode()->ActiveInHierarchy() && (NumberIn(button->GetNode()->Find("Numeral")) == count) == right) return button->GetNode();
        return nullptr;
    });
}

// With cards 2 and 5 and groups of 2 and 5, right gives two moves, card to equal group, and wrong
// gives the single move of card 2 onto the group of 5.
WorkPlayerSupport::AnswerFinder DragNumerals() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        std::vector<NumberSelect2::NumberPanel*> panels;
        for (auto* panel : task->GetComponentsInChildren<NumberSelect2::NumberPanel>(false))
            if (panel->GetNode()->ActiveInHierarchy()) panels.push_back(panel);
        WorkPlayerSupport::Moves moves;
        for (auto* card : task->GetComponentsInChildren<DraggableNumberCard>(false)) {
            if (!card->GetNode()->ActiveInHierarchy()) continue;
            for (auto* panel : panels)
                if ((static_cast<int>(Shown(panel->GetNode()).size()) == card->Number()) == right) {
                    moves.push_back({card->GetNode()->Find("Plate"), panel->GetDropComponent()->GetNode()});
                    // One move per card: without this, a wrong answer could drag the same card to
                    // several groups.
                    break;
                }
            // One misplaced card is enough for a wrong answer, so the remaining cards stay where
            // they are.
            if (!right && !moves.empty()) break;
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder YesOrNo() {
    return Pick([](Platform::Node* task, bool right) -> Platform::Node* {
        const bool isSame = PicturesShown(task) == NumberIn(task->Find("Asked/Number"));
        return task->Find(isSame == right ? "Answers/Yes" : "Answers/No");
    });
}

// If the title asks for 5 and the buttons show 4 and 5 active blocks, right returns the second and
// wrong the first. A title without a digit gives -1, which no block count equals, so right finds
// nothing.
WorkPlayerSupport::AnswerFinder ShapeOfCount() {
    return Pick([](Platform::Node* task, bool right) -> Platform::Node* {
        const int asked = AskedInTitle();
        for (auto* button : task->GetComponentsInChildren<NumberHalf::NumberBoxCount1::ShapeButton>(false)) {
            if (!button->GetNode()->ActiveInHierarchy()) continue;
            int blocks = 0;
            for (auto* block : button->GetNode()->GetComponentsInChildren<NumberHalf::NumberBoxCount1::ShapeSprite>(false))
                if (block->GetNode()->ActiveInHierarchy()) ++blocks;
            if ((blocks == asked) == right) return button->GetNode();
        }
        return nullptr;
    });
}

WorkPlayerSupport::AnswerFinder KindOfCount() {
    return Pick([](Platform::Node* task, bool right) -> Platform::Node* {
        const int asked = NumberIn(task->Find("Asked/Number"));
        std::map<const Platform::Sprite*, int> counts;
        // Pictures are grouped by the address of their sprite, so a kind button matches only when
        // it uses the very same sprite object.
        for (auto* picture : Shown(task->Find("Pictures"))) ++counts[picture->SpriteRenderer()->sprite().get()];
        for (auto* kind : task->GetComponentsInChildren<SpriteButtonWithCheckmark>(false)) {
            // Indexing the map gives 0 for a kind that no picture shows, which makes its button a
            // wrong answer unless 0 is asked.
            const int shown = counts[kind->SpriteRenderer()->sprite().get()];
            if ((shown == asked) == right) return kind->GetNode();
        }
        return nullptr;
    });
}

}  // namespace MyProject::NumberSelectFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The entries hold the address of a maker function, not a finished finder. The name must equal the
// controller's class name as text, since the compiler does not check it.
const AnswerRegistration registrations[]{
    {"NumberSameCount1Controller", {&NumberSelectFinders::SameOrDifferent}},
    {"NumberSelect1Controller", {&NumberSelectFinders::TapNumeral}},
    {"NumberSelect2Controller", {&NumberSelectFinders::DragNumerals}},
    {"NumberSelectCount2Controller", {&NumberSelectFinders::YesOrNo}},
    {"NumberSelectCount3Controller", {&NumberSelectFinders::ShapeOfCount}},
    {"NumberSelectCount4Controller", {&NumberSelectFinders::KindOfCount}},
};
}  // namespace
}  // namespace MyProject

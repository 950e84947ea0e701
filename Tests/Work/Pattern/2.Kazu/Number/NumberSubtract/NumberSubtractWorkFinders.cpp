/*
 * Answers subtraction, number grid and playing card screens from what they show, and ties each
 * finder to a controller class name in the table at the end. A finder is made of callbacks that
 * are handed the task node and give back a node to tap, a number to choose, a count of steps or a
 * list of drags; many take a flag that asks for the right answer or for a deliberately wrong one.
 * Numbers are read from texts, sprite names, counted pictures or the title at each call, so
 * nothing is remembered between tasks. Where a reading fails, several helpers give -1, a null node
 * or no moves.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionFormulaFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include <string>
#include <utility>
#include <vector>
#include <glm/geometric.hpp>
#include "Tests/Work/AnswerRegistration.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::NumberSubtractWorkFinders {

using WorkPlayerSupport::NumberShownAt;

// Tells the formulas apart by their sign alone: the right button is the first active one whose
// joined texts hold a '-', the wrong one the first without it. The numbers are not looked at.
WorkPlayerSupport::AnswerFinder ChooseFormula() {
    auto button = [](Platform::Node* task, bool right) -> Platform::Node* {
        if (!task) return nullptr;
        for (auto* b : task->GetComponentsInChildren<NumberAdditionFormula::NumberAdditionFormula1::FormulaButton>(false)) {
            if (!b->GetNode()->ActiveInHierarchy()) continue;
            std::string shown;
            // A formula may be spread over several texts, so they are joined before the sign is
            // looked for.
            for (const Platform::TextBase* text : b->Texts()) shown += text->text();
            // One comparison serves both wishes: with right true it accepts a button with a minus,
            // with right false one without.
            if ((shown.find('-') != std::string::npos) == right) return b->GetNode();
        }
        return nullptr;
    };
    // The callback for the right answer comes first and the one for the wrong try second. Each
    // holds its own copy of the lambda.
    return {[button](Platform::Node* task) { return button(task, true); }, [button](Platform::Node* task) { return button(task, false); }};
}

// Steps the number to be taken away up with the plus button. With 8 on the left and 5 emphasised
// in the title, 3 is taken, so plus is tapped three times. The wrong try is a single tap on minus.
WorkPlayerSupport::AnswerFinder MakeFormula() {
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        Platform::Node* plus = task->Find("Formula/PlusButton");
        Platform::Node* minus = task->Find("Formula/MinusButton");
        if (!right) return std::vector<Platform::Node*>{minus};
        const int taken = NumberShownAt(task, "Formula/Left") - NumberAdditionWorkFinders::EmphasisedNumberInTitle();
        // Also keeps a negative count from being cast to size_t below, where it would become an
        // enormous list.
        if (taken < 0) return std::vector<Platform::Node*>{};
        // With nothing to take away, a plus and a minus cancel out, so the screen is still touched
        // but ends at the number it began with.
        if (taken == 0) return std::vector<Platform::Node*>{plus, minus};
        return std::vector<Platform::Node*>(static_cast<size_t>(taken), plus);
    });
    // Reports the wrong try as taken without looking at the task.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

// Matches cards to slots by number. The slots are listed in the order of Drop0, Drop1 and Drop2,
// so for 7 - 4 = 3 the cards 3, 7, 4 go to Drop2, Drop0 and Drop1.
WorkPlayerSupport::AnswerFinder DragQuantities() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<int> slots{NumberShownAt(task, "Formula/Left"), NumberShownAt(task, "Formula/Right"), NumberShownAt(task, "Formula/Result")};
        std::vector<DraggableNumberSpriteCard*> cards;
        for (auto* card : task->GetComponentsInChildren<DraggableNumberSpriteCard>(false))
            if (card->GetNode()->ActiveInHierarchy()) cards.push_back(card);
        auto drop = [task](size_t slot) { return task->Find("Formula/Drop" + std::to_string(slot)); };
        WorkPlayerSupport::Moves moves;
        // No moves until there is one active card for each slot. This also makes cards.front()
        // valid below.
        if (cards.size() != slots.size()) return moves;
        if (!right) {
            // The wrong try takes the first card to the first slot of another number. If all three
            // slots held that card's number there would be no wrong place, and no move is given.
            for (size_t s = 0; s < slots.size(); ++s)
                if (slots[s] != cards.front()->Number()) return WorkPlayerSupport::Moves{{cards.front()->GetNode()->Find("Plate"), drop(s)}};
            return moves;
        }
        // A slot is used once, so equal numbers spread out: in 6 - 3 = 3 the first card of 3 goes
        // to Drop1 and the second to Drop2.
        std::vector<bool> taken(slots.size(), false);
        for (DraggableNumberSpriteCard* card : cards)
            for (size_t s = 0; s < slots.size(); ++s)
                if (!taken[s] && slots[s] == card->Number()) {
                    taken[s] = true;
                    moves.emplace_back(card->GetNode()->Find("Plate"), drop(s));
                    break;
                }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder AnswerFormula() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        return NumberShownAt(task, "Board/FormulaBase/Formula/Left") - NumberShownAt(task, "Board/FormulaBase/Formula/Right");
    });
}

namespace {
// The number texts of a grid under "Table" in the order the screen lays them: the top headings, the
// left ones, the inner cells row by row (hidden ones included); the sign and the equals sign left out.
// The grid kinds serve the addition tables too, in tables of one or two columns and rows: the corner's
// sign says how a cell is made, the headings level with the first one are the columns.
struct GridCells {
    // Filled in the order headings across, headings down, inner cells. The methods below find
    // their way by position in this list, so that order must hold.
    std::vector<Platform::TextMesh*> texts;
    bool isPlus = false;
    // Counts the leading texts level with the first one, within a small tolerance. The left
    // headings stand lower, which ends the count. An empty list gives 0.
    size_t Columns() const {
        size_t c = 0;
        while (c < texts.size() && std::abs(texts[c]->GetNode()->LocalPosition().y - texts[0]->GetNode()->LocalPosition().y) < 1e-3f) ++c;
        return c;
    }
    // The total is columns + rows + columns * rows, solved here for rows: 8 texts with 2 columns
    // give (8 - 2) / 3 = 2.
    size_t Rows() const { return texts.empty() ? 0 : (texts.size() - Columns()) / (1 + Columns()); }
    // The division in Rows drops a remainder, so the total is built up again and compared: 7 texts
    // with 2 columns give 1 row, which accounts for only 5, and the grid is refused.
    bool IsComplete() const { return !texts.empty() && Columns() + Rows() + Columns() * Rows() == texts.size() && Rows() > 0; }
    size_t InnerCount() const { return Columns() * Rows(); }
    // Works a cell out from its headings, whatever its own text says. With 2 columns, inner cell 3
    // uses the second left heading and the second top one; 9 and 4 there give 5, or 13 in a plus
    // table. Call it only on a complete grid: with no columns it would divide by zero.
    int Value(size_t inner) const {
        const size_t columns = Columns();
        const int left = std::stoi(texts[columns + inner / columns]->text()), top = std::stoi(texts[inner % columns]->text());
        return isPlus ? left + top : left - top;
    }
    // Inner cells follow both sets of headings: in a grid of 2 by 2, inner cell 3 is texts[7].
    Platform::TextMesh* Inner(size_t inner) const { return texts[Columns() + Rows() + inner]; }
};
// Relies on the table's children standing in reading order. A null task or a missing table gives
// an empty grid, which IsComplete refuses.
GridCells ReadGrid(Platform::Node* task) {
    GridCells cells;
    Platform::Node* table = task ? task->Find("Table") : nullptr;
    if (!table) return cells;
    bool isSource = true;  // the copies carry the source's name and come after it
    for (int k = 0; k < table->ChildCount(); ++k) {
        Platform::Node* child = table->GetChild(k);
        const std::string name = child->Name();
        // The sign is read before the next line leaves it out of the cells.
        if (name == "Sign") cells.isPlus = child->GetComponent<Platform::TextMesh>()->text() == "+";
        if (name == "Sign" || name == "Equal") continue;
        // std::exchange gives true just once, so only the first NumberSource is passed over and
        // the copies of the same name are kept.
        if (name == "NumberSource" && std::exchange(isSource, false)) continue;
        // Children without a text of their own are passed over.
        if (auto* text = child->GetComponent<Platform::TextMesh>()) cells.texts.push_back(text);
    }
    return cells;
}
}  // namespace

// The cell showing "?" is the one asked for, and its value comes from its headings. An incomplete
// grid, or one without a "?", gives -1.
WorkPlayerSupport::AnswerFinder GridMissing() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        const GridCells cells = ReadGrid(task);
        if (!cells.IsComplete()) return -1;
        for (size_t i = 0; i < cells.InnerCount(); ++i)
            if (cells.Inner(i)->text() == "?") return cells.Value(i);
        return -1;
    });
}

// The right answer is the first cell whose text disagrees with its headings: 6 shown where 8 less
// 3 makes 5. The wrong try is the first cell that agrees.
WorkPlayerSupport::AnswerFinder GridWrongCell() {
    auto cell = [](Platform::Node* task, bool right) -> Platform::Node* {
        const GridCells cells = ReadGrid(task);
        if (!cells.IsComplete()) return nullptr;
        for (size_t i = 0; i < cells.InnerCount(); ++i)
            if ((cells.Inner(i)->text() != std::to_string(cells.Value(i))) == right) return cells.Inner(i)->GetNode();
        return nullptr;
    };
    return {[cell](Platform::Node* task) { return cell(task, true); }, [cell](Platform::Node* task) { return cell(task, false); }};
}

// Gives every active box the card with the number of the cell beneath it. The hidden cells are
// still among the grid's texts, so their values can be worked out like any other.
WorkPlayerSupport::AnswerFinder GridHidden() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        WorkPlayerSupport::Moves moves;
        const GridCells cells = ReadGrid(task);
        if (!cells.IsComplete()) return moves;
        std::vector<DraggableNumberCard*> cards;
        for (auto* card : task->GetComponentsInChildren<DraggableNumberCard>(false))
            if (card->GetNode()->ActiveInHierarchy()) cards.push_back(card);
        std::vector<bool> used(cards.size(), false);
        for (auto* box : task->Find("Table")->GetComponentsInChildren<DropComponent>(false)) {
            if (!box->GetNode()->ActiveInHierarchy()) continue;
            // The box stands where the cell it hides stands.
            int value = -1;
            // Box and cell share nothing but their place, so they are paired by local position.
            // Both are children of the table's layout, and only x and y are compared.
            for (size_t i = 0; i < cells.InnerCount(); ++i)
                if (glm::distance(glm::vec2(cells.Inner(i)->GetNode()->LocalPosition()), glm::vec2(box->GetNode()->LocalPosition())) < 1e-3f)
                    value = cells.Value(i);
            // A card is used once, so two boxes of equal value receive two different cards.
            for (size_t c = 0; c < cards.size(); ++c)
                if (!used[c] && (cards[c]->Number() == value) == right) {
                    used[c] = true;
                    moves.emplace_back(cards[c]->GetNode()->Find("Plate"), box->GetNode());
                    break;
                }
            // One misplaced card is enough for a wrong try, so only the first active box is
            // served.
            if (!right) break;
        }
        return moves;
    });
}

namespace {
// The paths are kept as bare pointers, so they must outlive the finder; the callers below pass
// string literals.
WorkPlayerSupport::AnswerFinder FirstLessSecond(const char* first, const char* second) {
    return WorkPlayerSupport::NumberButtonFinder([first, second](Platform::Node* task) {
        const int a = WorkPlayerSupport::NumberShownAt(task, first);
        const int b = WorkPlayerSupport::NumberShownAt(task, second);
        // A reading below zero counts as no number. Without this check, 5 and -1 would make 6,
        // which looks like a real answer.
        return a < 0 || b < 0 ? -1 : a - b;
    });
}
}  // namespace

WorkPlayerSupport::AnswerFinder PictureSubtraction() { return FirstLessSecond("Formula/First", "Formula/Second"); }

// Subtracts the counts written beside the two rows, as this screen's numbers are not in a formula.
WorkPlayerSupport::AnswerFinder Difference() { return FirstLessSecond("FirstRow/Count", "SecondRow/Count"); }

WorkPlayerSupport::AnswerFinder HowManyFewer() { return FirstLessSecond("Sentence/Left", "Sentence/Right"); }

// Five controllers in the table below are answered by this one, so a change to its paths reaches
// them all.
WorkPlayerSupport::AnswerFinder HowMuchSmaller() { return FirstLessSecond("Formula/Left", "Formula/Right"); }

using WorkPlayerSupport::Moves;
using WorkPlayerSupport::NumberShownAt;

namespace {

// Keeps the cards in the order the search returns them, which PileFinder takes as the order of the
// pile, and drops those hidden in the hierarchy.
template <class Card>
std::vector<Card*> ShownCards(Platform::Node* task) {
    std::vector<Card*> cards;
    for (Card* c : task->GetComponentsInChildren<Card>(false))
        if (c->GetNode()->ActiveInHierarchy()) cards.push_back(c);
    return cards;
}

// These overloads let PileFinder work with both kinds of card: a picture card's number is read
// from its sprite's name, a number card holds its own.
int CardNumber(DraggableSpriteCard* card) { return TrumpNumberShownBy(card->GetNode()->Find("Sprite")); }
int CardNumber(DraggableNumberCard* card) { return card->Number(); }
// The node to drag differs too: Sprite on a picture card, Plate on a number card.
Platform::Node* Handle(DraggableSpriteCard* card) { return card->GetNode()->Find("Sprite"); }
Platform::Node* Handle(DraggableNumberCard* card) { return card->GetNode()->Find("Plate"); }

// Each card of the pile, in pile order, onto a free slot of its number; the slots' numbers given.
template <class Card>
WorkPlayerSupport::AnswerFinder PileFinder(std::vector<int> (*slotNumbers)(Platform::Node* task)) {
    // slotNumbers is a plain function pointer, so the lambdas passed in cannot capture anything.
    // The place of a number in its result is the number of its Drop slot.
    return WorkPlayerSupport::DragFinder([slotNumbers](Platform::Node* task, bool right) {
        const std::vector<Card*> pile = ShownCards<Card>(task);
        const std::vector<int> numbers = slotNumbers(task);
        auto slot = [task](size_t k) { return task->Find("Formula/Drop" + std::to_string(k)); };
        Moves moves;
        if (!right) {
            // The wrong try puts the front card on the first slot of another number; an empty pile
            // gives no move.
            for (size_t k = 0; k < numbers.size() && !pile.empty(); ++k)
                if (numbers[k] != CardNumber(pile.front())) return Moves{{Handle(pile.front()), slot(k)}};
            return moves;
        }
        // Marks slots already given away, so two cards of the same number do not land on one slot.
        std::vector<bool> filled(numbers.size(), false);
        for (Card* card : pile)
            for (size_t k = 0; k < numbers.size(); ++k)
                if (!filled[k] && numbers[k] == CardNumber(card)) {
                    filled[k] = true;
                    moves.push_back({Handle(card), slot(k)});
                    break;
                }
        // All or nothing: if one of three cards finds no slot, for instance because a slot's
        // number could not be read, no card is moved at all.
        return moves.size() == pile.size() ? moves : Moves{};
    });
}

// The offered card showing the number (or, for a wrong try, another one) onto the slot.
WorkPlayerSupport::AnswerFinder OfferedCardFinder(int (*rightNumber)(Platform::Node* task)) {
    // One slot and several cards: the right try takes the first card showing the wanted number,
    // the wrong try the first that does not. If there is no such card, no move is given.
    return WorkPlayerSupport::DragFinder([rightNumber](Platform::Node* task, bool right) {
        const int want = rightNumber(task);
        for (DraggableSpriteCard* card : ShownCards<DraggableSpriteCard>(task))
            if ((CardNumber(card) == want) == right) return Moves{{Handle(card), task->Find("Formula/Drop")}};
        return Moves{};
    });
}

}  // namespace

// Reads the number after the last underscore of the sprite's name, so a name ending in "_7" or
// "_07" gives 7. A missing node, renderer, sprite or underscore gives -1.
int TrumpNumberShownBy(Platform::Node* node) {
    if (!node) return -1;
    auto* renderer = node->GetComponentInChildren<Platform::SpriteRenderer>(false);
    if (!renderer || !renderer->sprite()) return -1;
    const std::string& name = renderer->sprite()->Name();
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return -1;
    // std::stoi throws when no number follows the underscore or when it is too large for an int;
    // both become -1.
    try {
        return std::stoi(name.substr(underscore + 1));
    } catch (const std::exception&) {
        return -1;
    }
}

// The formula shows its numbers as texts and the cards are pictures. The list follows the order of
// Drop0 to Drop2.
WorkPlayerSupport::AnswerFinder Trump1() {
    return PileFinder<DraggableSpriteCard>([](Platform::Node* task) {
        return std::vector<int>{NumberShownAt(task, "Formula/LeftNumber"), NumberShownAt(task, "Formula/RightNumber"),
                                NumberShownAt(task, "Formula/TotalNumber")};
    });
}

// The other way round from Trump1: the formula shows pictures and the cards carry the numbers.
WorkPlayerSupport::AnswerFinder Trump2() {
    return PileFinder<DraggableNumberCard>([](Platform::Node* task) {
        return std::vector<int>{TrumpNumberShownBy(task->Find("Formula/Card0")), TrumpNumberShownBy(task->Find("Formula/Card1")),
                                TrumpNumberShownBy(task->Find("Formula/Card2"))};
    });
}

// The picture card dragged to the slot is the one worth the first card less the second: 9 and 4
// call for the 5.
WorkPlayerSupport::AnswerFinder Trump3() {
    return OfferedCardFinder(
        [](Platform::Node* task) { return TrumpNumberShownBy(task->Find("Formula/FirstCard")) - TrumpNumberShownBy(task->Find("Formula/SecondCard")); });
}

WorkPlayerSupport::AnswerFinder Trump4() {
    return OfferedCardFinder(
        [](Platform::Node* task) { return TrumpNumberShownBy(task->Find("Formula/Whole")) - TrumpNumberShownBy(task->Find("Formula/Part")); });
}

// The same difference as in Trump3, but chosen on a number button instead of dragged as a card.
WorkPlayerSupport::AnswerFinder Trump5() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return TrumpNumberShownBy(task->Find("Formula/FirstCard")) - TrumpNumberShownBy(task->Find("Formula/SecondCard")); });
}

// Nothing states the starting amount here, so the pictures are counted: 9 active ones with 4
// emphasised in the title leave 5. Hidden pictures must not count, or the answer comes out too
// large.
WorkPlayerSupport::AnswerFinder Remain2() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        int vehicles = 0;
        for (auto* picture : task->Find("Vehicles")->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
            vehicles += picture->GetNode()->ActiveInHierarchy() ? 1 : 0;
        return vehicles - NumberAdditionWorkFinders::EmphasisedNumberInTitle();
    });
}

// The slots carry no numbers, so each one's number is the count of active pictures in the group of
// the same index: Group0 goes with Drop0, and so on.
WorkPlayerSupport::AnswerFinder Remain3() {
    return PileFinder<DraggableNumberCard>([](Platform::Node* task) {
        std::vector<int> counts;
        for (int k = 0; k < 3; ++k) {
            int count = 0;
            for (auto* picture : task->Find("Groups/Group" + std::to_string(k))->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
                count += picture->GetNode()->ActiveInHierarchy() ? 1 : 0;
            counts.push_back(count);
        }
        return counts;
    });
}

// Also answers two of the two-digit screens in the table below, which use the same sentence paths.
WorkPlayerSupport::AnswerFinder Remain4() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Sentence/LeftNumber") - NumberShownAt(task, "Sentence/RightNumber"); });
}

WorkPlayerSupport::AnswerFinder CardsOntoLargerPanels() { return NumberAdditionFormulaFinders::CardsOntoPanelsBy(1); }

WorkPlayerSupport::AnswerFinder HowManyFewerPictures() { return NumberAdditionWorkFinders::PictureButtons("Sentence/Left", "Sentence/Right"); }

WorkPlayerSupport::AnswerFinder Remain1() { return NumberAdditionWorkFinders::PictureButtons("Sentence/LeftNumber", "Sentence/RightNumber"); }

// Gives the steps still to go, not the answer: with 9 and 4 in the formula and 2 on the counter,
// three more taps on plus. As the counter is read afresh, a wrong tap on minus is made up for.
WorkPlayerSupport::AnswerFinder HowMuchSmallerCounter() {
    return WorkPlayerSupport::StepperFinder("Controls/PlusButton", "Controls/MinusButton", [](Platform::Node* task) {
        return NumberShownAt(task, "Formula/Left") - NumberShownAt(task, "Formula/Right") - NumberShownAt(task, "Controls/Current");
    });
}

// The mirror of HowMuchSmallerCounter, counting down: with 15 on the counter and 15 - 6 in the
// formula, six taps on minus reach 9. The button paths change places along with the sign of the
// count.
WorkPlayerSupport::AnswerFinder LessThanCounter() {
    // Counted from the shown value, after the wrong try has moved it.
    return WorkPlayerSupport::StepperFinder("Controls/MinusButton", "Controls/PlusButton", [](Platform::Node* task) {
        return NumberShownAt(task, "Controls/Current") - (NumberShownAt(task, "Formula/Left") - NumberShownAt(task, "Formula/Right"));
    });
}

WorkPlayerSupport::AnswerFinder LessThanArrow() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<int> title = NumberAdditionWorkFinders::EmphasisedNumbers(NumberAdditionWorkFinders::TitleText());
        // Both title numbers are needed below, so a title with fewer gives no move.
        if (title.size() < 2) return WorkPlayerSupport::Moves{};
        // Numeral i shows the line's first number plus i.
        const int first = NumberShownAt(task, "NumberLine/Numbers/Number0");
        // With 16 and 4 in the title and a line starting at 10, the arrow goes to 12, which is
        // Number2. The wrong try points at 16 itself, Number6, as if nothing had been taken away.
        const int target = right ? title[0] - title[1] : title[0];
        return WorkPlayerSupport::Moves{{task->Find("NumberLine/Arrow"), task->Find("NumberLine/Numbers/Number" + std::to_string(target - first))}};
    });
}

}  // namespace MyProject::NumberSubtractWorkFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The names are plain strings that must match the controller classes letter for letter, as the
// compiler cannot check them. The three entries with AllCorrect are those whose answer is stepped
// with plus and minus buttons.
const AnswerRegistration registrations[]{
    {"NumberCompareCardsController", [](const PlayedTemplate& t) {
        // A missing row is tested for first and falls to the larger panels. Only a row whose
        // "cards" is "larger" sends its cards onto the smaller panels.
        return t.row && t.row->Is("cards", "larger") ? WorkAnswer{&NumberAdditionFormulaFinders::CardsOntoSmallerPanels}
                                                    : WorkAnswer{&NumberSubtractWorkFinders::CardsOntoLargerPanels};
    }},
    {"NumberGridCore1Controller", {&NumberSubtractWorkFinders::GridMissing}},
    {"NumberGridCore2Controller", {&NumberSubtractWorkFinders::GridWrongCell}},
    {"NumberGridCore4Controller", {&NumberSubtractWorkFinders::GridHidden}},
    {"NumberSubtract1Controller", {&NumberSubtractWorkFinders::PictureSubtraction}},
    {"NumberSubtract2Controller", {&NumberSubtractWorkFinders::Difference}},
    {"NumberSubtractFew1Controller", {&NumberSubtractWorkFinders::HowManyFewerPictures}},
    {"NumberSubtractFew2Controller", {&NumberSubtractWorkFinders::HowManyFewer}},
    {"NumberSubtractFew3Controller", {&NumberSubtractWorkFinders::HowMuchSmallerCounter, WorkResult::AllCorrect}},
    {"NumberSubtractFew4Controller", {&NumberSubtractWorkFinders::HowMuchSmaller}},
    {"NumberSubtractFormula1Controller", {&NumberSubtractWorkFinders::ChooseFormula}},
    {"NumberSubtractFormula2Controller", {&NumberSubtractWorkFinders::MakeFormula, WorkResult::AllCorrect}},
    {"NumberSubtractFormula3Controller", {&NumberSubtractWorkFinders::DragQuantities}},
    {"NumberSubtractFormula4Controller", {&NumberSubtractWorkFinders::AnswerFormula}},
    {"NumberSubtractLessThan2Controller", {&NumberSubtractWorkFinders::HowMuchSmaller}},
    {"NumberSubtractRemain1Controller", {&NumberSubtractWorkFinders::Remain1}},
    {"NumberSubtractRemain2Controller", {&NumberSubtractWorkFinders::Remain2}},
    {"NumberSubtractRemain3Controller", {&NumberSubtractWorkFinders::Remain3}},
    {"NumberSubtractRemain4Controller", {&NumberSubtractWorkFinders::Remain4}},
    {"NumberSubtractTrump4Controller", {&NumberSubtractWorkFinders::Trump4}},
    {"NumberSubtractTrump5Controller", {&NumberSubtractWorkFinders::Trump5}},
    {"NumberSubtractTwoDigitCore11Controller", {&NumberSubtractWorkFinders::Remain4}},
    {"NumberSubtractTwoDigitCore1Controller", {&NumberSubtractWorkFinders::LessThanCounter, WorkResult::AllCorrect}},
    {"NumberSubtractTwoDigitCore2Controller", {&NumberSubtractWorkFinders::HowMuchSmaller}},
    {"NumberSubtractTwoDigitCore3Controller", {&NumberSubtractWorkFinders::LessThanArrow}},
    {"NumberSubtractTwoDigitCore4Controller", {&NumberSubtractWorkFinders::CardsOntoLargerPanels}},
    {"NumberSubtractTwoDigitCore6Controller", {&NumberSubtractWorkFinders::Remain4}},
    {"NumberSubtractTwoDigitCore7Controller", {&NumberSubtractWorkFinders::HowMuchSmaller}},
    {"NumberSubtractTwoDigitCore8Controller", {&NumberSubtractWorkFinders::HowMuchSmaller}},
    {"NumberTrump1Controller", {&NumberSubtractWorkFinders::Trump1}},
    {"NumberTrump2Controller", {&NumberSubtractWorkFinders::Trump2}},
};
}  // namespace
}  // namespace MyProject

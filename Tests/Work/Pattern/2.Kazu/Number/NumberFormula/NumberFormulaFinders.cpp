/*
 * Works out right and wrong answers for the five formula screens from what their panels show, for
 * use by the work player. Each public function wraps a lambda that lists the visible panels by
 * position, reads their texts, does the sum itself and returns the nodes to drag, join or tap. A
 * flag chooses between the right answer and a deliberately wrong one, and an empty result means
 * that none was found. No state is kept between calls, so panels and cards are looked up afresh
 * each time. The table at the end ties each function to the name of a controller class.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberFormula/NumberFormulaFinders.h"
#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberFormulaFinders {

using WorkPlayerSupport::Moves;

namespace {

const std::string kPlus = "+";
const std::string kMinus = "-";

// A missing node and a node without a text mesh both give an empty string, so callers need no null
// checks.
std::string TextAt(Platform::Node* node, const char* path) {
    Platform::Node* at = node->Find(path);
    auto* text = at ? at->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? text->text() : std::string();
}
// std::stoi throws on the empty string that TextAt returns for a missing node, so a wrong path
// fails loudly instead of counting as 0.
int NumberAt(Platform::Node* node, const char* path) { return std::stoi(TextAt(node, path)); }
// Anything other than "+" is subtracted, an empty symbol included, so callers should pass one of
// the two constants or a symbol that is shown.
int Evaluate(int left, const std::string& symbol, int right) { return symbol == kPlus ? left + right : left - right; }

// The shown copies of a panel template under parent, top row first, then left to right.
std::vector<Platform::Node*> Panels(Platform::Node* task, const char* parent) {
    std::vector<Platform::Node*> panels;
    Platform::Node* root = task->Find(parent);
    // A task without this parent gives an empty list and not an error.
    if (!root) return panels;
    for (int i = 0; i < root->ChildCount(); ++i)
        if (Platform::Node* child = root->GetChild(i); child->ActiveInHierarchy()) panels.push_back(child);
    // A larger y is higher up, so it comes first. The y values are compared exactly, so panels
    // count as one row only if their y is equal. SymbolsForPairs relies on this order to find
    // neighbours.
    std::stable_sort(panels.begin(), panels.end(), [](Platform::Node* a, Platform::Node* b) {
        const glm::vec3 pa = a->LocalPosition(), pb = b->LocalPosition();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return panels;
}

// A card as a drag needs it: the plate node to grab and the symbol printed on it.
struct Card {
    Platform::Node* handle;
    std::string symbol;
};

// The cards still to be dragged (a placed card's plate no longer takes touches).
std::vector<Card> FreeCards(Platform::Node* task) {
    std::vector<Card> cards;
    Platform::Node* row = task->Find("Cards");
    if (!row) return cards;
    for (DraggableTextCard* card : row->GetComponentsInChildren<DraggableTextCard>(false)) {
        Platform::Node* plate = card->GetNode()->Find("Plate");
        auto* collider = plate ? plate->GetComponent<Platform::Collider2D>() : nullptr;
        if (collider && collider->Enabled()) cards.push_back({plate, card->CharacterText()->text()});
    }
    return cards;
}

// Tells whether the panel still takes a card. The panel must have a Gap child, and a Gap without a
// drop component counts as closed.
bool IsOpen(Platform::Node* panel) {
    auto* gap = panel->Find("Gap")->GetComponent<DropComponent>();
    return gap && gap->CanDrop();
}

// Moves each (gap, symbol) onto a free card of that symbol, each card once.
Moves Place(Platform::Node* task, const std::vector<std::pair<Platform::Node*, std::string>>& wanted) {
    std::vector<Card> cards = FreeCards(task);
    Moves moves;
    for (const auto& [panel, symbol] : wanted) {
        auto card = std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return c.symbol == symbol; });
        // All or nothing: if one wanted symbol has no free card left, no moves are returned, not
        // even those already found.
        if (card == cards.end()) return {};
        moves.push_back({card->handle, panel->Find("Gap")});
        // A used card leaves the list, so two gaps that both need "+" get two different cards.
        cards.erase(card);
    }
    return moves;
}

// A gap whose second number is not 0 with the symbol that does not give want there: wrong whatever
// the row's own symbol, as a + b and a - b differ.
std::optional<std::pair<Platform::Node*, std::string>> WrongOn(Platform::Node* panel, int want) {
    // With a second number of 0 both symbols give the same value, so no wrong card exists for that
    // gap.
    if (!IsOpen(panel) || NumberAt(panel, "Right") == 0) return std::nullopt;
    const int left = NumberAt(panel, "Left"), right = NumberAt(panel, "Right");
    // For 8 and 3 with 5 wanted, plus gives 11, so "+" is the wrong card. For 2 and 3 with 5
    // wanted, plus fits, so "-" is.
    return std::make_pair(panel, Evaluate(left, kPlus, right) == want ? kMinus : kPlus);
}

}  // namespace

WorkPlayerSupport::AnswerFinder SymbolsForResults() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        std::vector<std::pair<Platform::Node*, std::string>> wanted;
        for (Platform::Node* panel : Panels(task, "Panels")) {
            if (!IsOpen(panel)) continue;
            const int left = NumberAt(panel, "Left"), number = NumberAt(panel, "Right"), result = NumberAt(panel, "Result");
            // One misplaced card is enough for a wrong answer, so the first gap that allows one
            // ends the search. Gaps that do not are passed over.
            if (!right) {
                if (auto wrong = WrongOn(panel, result)) return Place(task, {*wrong});
                continue;
            }
            // Plus is tried first, so 4 and 0 with result 4 asks for "+", although "-" would be
            // true as well.
            wanted.push_back({panel, Evaluate(left, kPlus, number) == result ? kPlus : kMinus});
        }
        return right ? Place(task, wanted) : Moves{};
    });
}

WorkPlayerSupport::AnswerFinder SymbolsForPairs() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<Platform::Node*> panels = Panels(task, "Panels");
        std::vector<std::pair<Platform::Node*, std::string>> wanted;
        // Steps over neighbours two at a time. A single panel left at the end has no partner and
        // is ignored.
        for (size_t i = 0; i + 1 < panels.size(); i += 2) {
            Platform::Node* a = panels[i];
            Platform::Node* b = panels[i + 1];
            // The first pair of symbols that makes both sides come out the same.
            std::optional<std::pair<std::string, std::string>> balance;
            // Tries ++, +-, -+ and -- in that order and keeps the first that balances. For 2, 3
            // beside 6, 1 the first try gives 5 and 7, the second 5 and 5, so the answer is "+"
            // and "-".
            for (const std::string& sa : {kPlus, kMinus})
                for (const std::string& sb : {kPlus, kMinus})
                    if (!balance && Evaluate(NumberAt(a, "Left"), sa, NumberAt(a, "Right")) == Evaluate(NumberAt(b, "Left"), sb, NumberAt(b, "Right")))
                        balance = std::make_pair(sa, sb);
            if (!balance) return Moves{};
            const int value = Evaluate(NumberAt(a, "Left"), balance->first, NumberAt(a, "Right"));
            if (!right) {
                // The wrong symbol is judged against the common value, 5 in that example. The
                // second panel is tried only if the first is filled or has a second number of 0.
                if (auto wrong = WrongOn(a, value)) return Place(task, {*wrong});
                if (auto wrong = WrongOn(b, value)) return Place(task, {*wrong});
                continue;
            }
            if (IsOpen(a)) wanted.push_back({a, balance->first});
            if (IsOpen(b)) wanted.push_back({b, balance->second});
        }
        return right ? Place(task, wanted) : Moves{};
    });
}

WorkPlayerSupport::AnswerFinder LinesOfEqualResults() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool right) {
        auto value = [](Platform::Node* panel) { return Evaluate(NumberAt(panel, "Body/Left"), TextAt(panel, "Body/Symbol"), NumberAt(panel, "Body/Right")); };
        const std::vector<Platform::Node*> lefts = Panels(task, "LeftPanels");
        const std::vector<Platform::Node*> rights = Panels(task, "RightPanels");
        Moves moves;
        // For a right answer each left panel is joined to the first right panel of equal value,
        // and the break keeps it to one line. For a wrong answer the first unequal pair is
        // returned alone.
        for (Platform::Node* left : lefts)
            for (Platform::Node* other : rights)
                if ((value(left) == value(other)) == right) {
                    moves.push_back({left->Find("Dot"), other->Find("Dot")});
                    if (!right) return moves;
                    break;
                }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder LargestResultFirst() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> panels = Panels(task, "Panels");
        std::stable_sort(panels.begin(), panels.end(), [](Platform::Node* a, Platform::Node* b) { return NumberAt(a, "Result") > NumberAt(b, "Result"); });
        // The smallest result is a wrong tap as long as a larger one is still to be picked. back()
        // needs at least one panel.
        if (!right) return std::vector<Platform::Node*>{panels.back()};
        return panels;
    });
}

WorkPlayerSupport::AnswerFinder WrongResult() {
    // Returns the first panel whose shown result disagrees with its own sum, or agrees with it if
    // wrongShown is false. Null means there is no such panel.
    auto find = [](Platform::Node* task, bool wrongShown) -> Platform::Node* {
        for (Platform::Node* panel : Panels(task, "Panels"))
            if ((Evaluate(NumberAt(panel, "Left"), TextAt(panel, "Symbol"), NumberAt(panel, "Right")) != NumberAt(panel, "Result")) == wrongShown)
                return panel;
        return nullptr;
    };
    // The screen asks for the false formula, so finding one is the right answer and finding a true
    // one is the wrong answer. The helper is captured by value because both lambdas outlive this
    // function.
    return {[find](Platform::Node* task) { return find(task, true); }, [find](Platform::Node* task) { return find(task, false); }};
}

}  // namespace MyProject::NumberFormulaFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// These objects are built during static initialisation, so the finders are registered without any
// call. The strings must equal the controller class names, or the lookup by name finds nothing.
const AnswerRegistration registrations[]{
    {"NumberFormula1Controller", {&NumberFormulaFinders::SymbolsForResults}},
    {"NumberFormula2Controller", {&NumberFormulaFinders::LinesOfEqualResults}},
    {"NumberFormula3Controller", {&NumberFormulaFinders::SymbolsForPairs}},
    {"NumberFormula4Controller", {&NumberFormulaFinders::LargestResultFirst}},
    {"NumberFormula5Controller", {&NumberFormulaFinders::WrongResult}},
};
}  // namespace
}  // namespace MyProject

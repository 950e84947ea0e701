/*
 * Reads the numbers an addition screen shows and turns them into the buttons to tap, the cards to
 * drag or the steps to press. Formula layouts calculate a single number from the texts at fixed
 * paths. The tens layouts gather the active candidates and search them for the pair that makes the
 * total emphasised in the title. The finders read these numbers inside their lambdas, from the
 * task they are handed, so nothing is remembered from one task to the next. The table at the end
 * picks a factory by controller name and then by the ending of the template's name.
 */
#include "Tests/Work/Pattern/2.Kazu/NumberAdditionHundred/C/NumberAdditionHundredCFinders.h"
#include <string>
#include <utility>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberAdditionHundredCFinders {

namespace {

// The candidates show their number as pictures of ten.
constexpr int kStep = 10;

int Shown(Platform::Node* task, const std::string& path) { return WorkPlayerSupport::NumberShownAt(task, path); }

// The order of the component search is kept, so a position in the result can serve as an index for
// the callers' parallel lists.
template <class T>
std::vector<T*> ShownOnes(Platform::Node* task) {
    std::vector<T*> out;
    for (T* c : task->GetComponentsInChildren<T>(false))
        if (c->GetNode()->ActiveInHierarchy()) out.push_back(c);
    return out;
}

// The two of the numbers that make the total, or {-1, -1}; and the one outside that pair.
std::pair<int, int> PairMaking(const std::vector<int>& numbers, int total) {
    // Starting j after i keeps a candidate from being paired with itself, while two equal
    // candidates still match: {30, 30, 20} with total 60 gives {0, 1}. The first match wins.
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j)
            if (numbers[i] + numbers[j] == total) return {static_cast<int>(i), static_cast<int>(j)};
    return {-1, -1};
}
int Outside(const std::vector<int>& numbers, int total) {
    const auto [a, b] = PairMaking(numbers, total);
    // With {20, 40, 30} and total 50 the pair is {0, 2}, so 1 comes back. The test on a matters
    // when there is no pair: both indices are then -1, and without it position 0 would pass as the
    // odd one out.
    for (int k = 0; k < static_cast<int>(numbers.size()); ++k)
        if (a >= 0 && k != a && k != b) return k;
    return -1;
}

WorkPlayerSupport::AnswerFinder Difference(std::string totalPath, std::string leftPath) {
    // The paths are captured by value because the lambda is used after this function has returned.
    // A total of 70 with 40 on the left asks for the button showing 30.
    return WorkPlayerSupport::NumberButtonFinder([totalPath, leftPath](Platform::Node* task) { return Shown(task, totalPath) - Shown(task, leftPath); });
}

WorkPlayerSupport::AnswerFinder Stepper(int step) {
    // The result is a signed number of presses: an asked total of 80 against a shown 50 gives 3 at
    // step 10 and 30 at step 1. A shown sum past the asked one gives a negative count. The
    // division drops any remainder, so the gap has to be a multiple of the step.
    return WorkPlayerSupport::StepperFinder("Formula/PlusButton", "Formula/MinusButton", [step](Platform::Node* task) {
        return (NumberAdditionWorkFinders::EmphasisedNumberInTitle() - Shown(task, "Formula/Total")) / step;
    });
}

}  // namespace

WorkPlayerSupport::AnswerFinder Layout13() { return Difference("Formula/Total", "Formula/Left"); }
WorkPlayerSupport::AnswerFinder Layout19() { return Difference("Total", "Message/Left"); }
WorkPlayerSupport::AnswerFinder Layout22RoundNumber() { return Stepper(kStep); }
WorkPlayerSupport::AnswerFinder Layout22UpToHundred() { return Stepper(1); }

WorkPlayerSupport::AnswerFinder Layout24() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return Shown(task, "Formula/Left") + Shown(task, "Formula/Right"); });
}

WorkPlayerSupport::AnswerFinder Layout12() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> buttons;
        std::vector<int> numbers;
        // Both lists grow in the same pass, so an index found in numbers also points at its
        // button. A button's value is its picture count times ten: four pictures make 40.
        for (NumberSpriteButton* b : ShownOnes<NumberSpriteButton>(task)) {
            buttons.push_back(b->GetNode());
            numbers.push_back(static_cast<int>(b->SpriteButtons().size()) * kStep);
        }
        const int total = NumberAdditionWorkFinders::EmphasisedNumberInTitle();
        if (right) {
            const auto [a, b] = PairMaking(numbers, total);
            return a < 0 ? std::vector<Platform::Node*>{} : std::vector<Platform::Node*>{buttons[a], buttons[b]};
        }
        // The wrong answer is defined through the right pair, so when no pair makes the total
        // there is nothing to tap in either case.
        const int k = Outside(numbers, total);
        return k < 0 ? std::vector<Platform::Node*>{} : std::vector<Platform::Node*>{buttons[k]};
    });
}

WorkPlayerSupport::AnswerFinder Layout14() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<DraggableNumberSpriteCard*> cards = ShownOnes<DraggableNumberSpriteCard>(task);
        std::vector<int> numbers;
        for (DraggableNumberSpriteCard* c : cards) numbers.push_back(c->Number());
        const int total = NumberAdditionWorkFinders::EmphasisedNumberInTitle();
        // Cards are dragged by their Plate child, not by the card node itself. The reference
        // capture is fine here because the helper is used within this one call.
        auto plate = [&](int k) { return cards[k]->GetNode()->Find("Plate"); };
        if (right) {
            const auto [a, b] = PairMaking(numbers, total);
            if (a < 0) return WorkPlayerSupport::Moves{};
            // The pair goes to the slots in the order the cards were found. With no pair the move
            // list stays empty.
            return WorkPlayerSupport::Moves{{plate(a), task->Find("Drops/Drop0")}, {plate(b), task->Find("Drops/Drop1")}};
        }
        const int k = Outside(numbers, total);
        return k < 0 ? WorkPlayerSupport::Moves{} : WorkPlayerSupport::Moves{{plate(k), task->Find("Drops/Drop0")}};
    });
}

}  // namespace MyProject::NumberAdditionHundredCFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberAdditionRoundNumber12Controller", [](const PlayedTemplate& t) {
        // One controller serves both the tap and the drag layout, so the template's ending has to
        // decide between them.
        return ByTemplateEnding(t, {{"12", {&NumberAdditionHundredCFinders::Layout12}}, {"14", {&NumberAdditionHundredCFinders::Layout14}}});
    }},
    {"NumberAdditionRoundNumber13Controller", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"13", {&NumberAdditionHundredCFinders::Layout13}}, {"24", {&NumberAdditionHundredCFinders::Layout24}}});
    }},
    {"NumberAdditionRoundNumber19Controller", [](const PlayedTemplate& t) {
        // The up-to-hundred template keeps its numbers at Formula/Total and Formula/Left, the
        // paths Layout13 reads, so that finder is shared.
        return ByTemplateEnding(t, {{"_round_number", {&NumberAdditionHundredCFinders::Layout19}}, {"_up_to_hundred", {&NumberAdditionHundredCFinders::Layout13}}});
    }},
    {"NumberAdditionRoundNumber22Controller", [](const PlayedTemplate& t) {
        // Both stepper entries carry AllCorrect: stepping past the total counts as no miss on this
        // screen, so there is no wrong choice to play.
        return ByTemplateEnding(t, {{"_round_number", {&NumberAdditionHundredCFinders::Layout22RoundNumber, WorkResult::AllCorrect}},
                                    {"_up_to_hundred", {&NumberAdditionHundredCFinders::Layout22UpToHundred, WorkResult::AllCorrect}}});
    }},
};
}  // namespace
}  // namespace MyProject

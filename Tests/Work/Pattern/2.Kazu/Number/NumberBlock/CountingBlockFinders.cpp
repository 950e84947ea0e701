/*
 * Works out right and wrong answers for counting and painting tasks from what the running task
 * shows, so a test player can solve them without the task data. The tapping finders count the
 * shown blocks of each panel, judge the counts by the question and return the node to tap, or null
 * when no answer of the wanted kind exists. The painting finders instead drive the player
 * themselves, touching squares through the main camera. Where the question can go either way, its
 * direction is read from the header title when the answer is asked for, so that title must already
 * be showing. The table at the end ties each finder to a controller class by name.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberBlock/CountingBlockFinders.h"
#include <algorithm>
#include <functional>
#include <vector>
#include "Platform/Render/Camera.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/NumberColorSquare.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBlock/Scripts/NumberBlockControllers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxCount/Scripts/NumberBoxCount1/NumberBoxCount1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDrawSquare/Scripts/NumberDrawSquareControllers.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CountingBlockFinders {

namespace {

using NumberHalf::NumberBoxCount1::BlockButton;
using NumberHalf::NumberBoxCount1::BlockPanel;

int Blocks(const BlockPanel* panel) {
    int n = 0;
    // Empty references and hidden blocks are skipped, so the result is the number a child would
    // count, not the size of the list.
    for (const auto& block : panel->Blocks())
        if (block.Get() && block.Get()->GetNode()->ActiveInHierarchy()) ++n;
    return n;
}

std::vector<BlockButton*> ShownButtons(Platform::Node* task) {
    std::vector<BlockButton*> out;
    for (BlockButton* button : task->GetComponentsInChildren<BlockButton>(false))
        if (button->GetNode()->ActiveInHierarchy()) out.push_back(button);
    return out;
}

// The sample is the block panel outside every button.
const BlockPanel* Sample(Platform::Node* task) {
    for (BlockPanel* panel : task->GetComponentsInChildren<BlockPanel>(false)) {
        bool inButton = false;
        // The search through the task also returns the panels that belong to buttons, so each
        // candidate is compared by pointer with the panel of every shown button.
        for (BlockButton* button : ShownButtons(task)) inButton = inButton || button->Panel() == panel;
        if (!inButton && panel->GetNode()->ActiveInHierarchy()) return panel;
    }
    return nullptr;
}

// Builds both answers from one verdict on the two counts. The finder outlives this call, so the
// verdict is captured by value.
WorkPlayerSupport::AnswerFinder SampleFinder(std::function<bool(int sample, int shown)> isRight) {
    auto pick = [isRight](Platform::Node* task, bool right) -> Platform::Node* {
        const BlockPanel* sample = Sample(task);
        if (!sample) return nullptr;
        // Takes the first button whose verdict equals the wanted one. With a sample of 5, buttons
        // of 3, 5 and 7 and the equal-count verdict, right gives the 5 and wrong gives the 3.
        for (BlockButton* button : ShownButtons(task))
            if (isRight(Blocks(sample), Blocks(button->Panel())) == right) return button->GetNode();
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

// A title without this word is taken as asking for fewer, so a new wording for more has to be
// added here.
bool AsksMore() { return WorkPlayerSupport::HeaderTitleText().find("おおい") != std::string::npos; }

// Draws a stroke 2 pixels long at the square's screen position, then steps the player twice before
// the next touch. It uses the main camera unchecked, so callers test for one first.
void Touch(WorkPlayerSupport::WorkPlayer& player, Platform::Node* square) {
    const glm::vec2 at(Platform::Camera::main()->WorldToScreenPoint(square->Position()));
    player.DrawStrokes({{at, at + glm::vec2(2.0f, 0.0f)}});
    player.Step(2);
}

// Text that does not start with a number, or one too large for int, gives -1 instead of ending the
// run with an exception. Trailing text is ignored: "12a" gives 12.
int NumberOf(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return -1;
    }
}

// Paints or clears every square whose state differs from shouldBeOn (right), or paints the first square
// that must stay clear (wrong).
WorkPlayerSupport::AnswerFinder PaintFinder(std::function<const std::vector<NumberColorSquare*>*(Platform::Node*)> squaresOf,
                                            std::function<bool(const NumberColorSquare&)> shouldBeOn) {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [squaresOf, shouldBeOn](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::vector<NumberColorSquare*>* squares = squaresOf(task);
        if (!squares || squares->empty() || !Platform::Camera::main()) return false;
        // Touch steps the running task while the loop is under way, so the loop walks a copy of
        // the controller's own list, which stays valid if that list changes.
        const std::vector<NumberColorSquare*> copy = *squares;
        for (NumberColorSquare* square : copy) {
            const bool on = shouldBeOn(*square);
            if (isRight && square->IsOn() != on) Touch(player, square->GetNode());
            if (!isRight && !on) {
                Touch(player, square->GetNode());
                return true;
            }
        }
        // Getting here means success for a right answer, even if no square needed a touch, but
        // failure for a wrong one, as no square had to stay clear.
        return isRight;
    };
    // A wrong touch counts as taken once some square is on that should be off. Squares still
    // missing their paint do not matter here.
    finder.wrongTaken = [squaresOf, shouldBeOn](Platform::Node* task) {
        const std::vector<NumberColorSquare*>* squares = squaresOf(task);
        if (!squares) return false;
        return std::ranges::any_of(*squares, [&](const NumberColorSquare* s) { return s->IsOn() && !shouldBeOn(*s); });
    };
    return finder;
}

}  // namespace

WorkPlayerSupport::AnswerFinder SameAsSample() {
    return SampleFinder([](int sample, int shown) { return shown == sample; });
}

// Both directions are strict, so a button with the sample's own count is a wrong answer whichever
// way the title asks.
WorkPlayerSupport::AnswerFinder MoreOrFewerThanSample() {
    return SampleFinder([](int sample, int shown) { return AsksMore() ? shown > sample : shown < sample; });
}

WorkPlayerSupport::AnswerFinder MostOrFewest() {
    auto pick = [](Platform::Node* task, bool right) -> Platform::Node* {
        const auto* work = task->GetComponent<NumberBlock::NumberBlockSelectMany1Controller>();
        if (!work || work->m_blockPanels.empty()) return nullptr;
        std::vector<int> counts;
        // Counts keep the panels' order because the index found below is used on m_answerButtons,
        // which must run parallel to m_blockPanels. The list is not empty here, as taking the max
        // or min requires.
        for (const auto& panel : work->m_blockPanels) counts.push_back(Blocks(panel.Get()));
        const int extreme = AsksMore() ? std::ranges::max(counts) : std::ranges::min(counts);
        for (size_t i = 0; i < counts.size(); ++i)
            if ((counts[i] == extreme) == right) return work->m_answerButtons[i]->GetNode();
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

WorkPlayerSupport::AnswerFinder SameOrDifferent() {
    auto pick = [](Platform::Node* task, bool right) -> Platform::Node* {
        std::vector<int> counts;
        for (BlockPanel* panel : task->GetComponentsInChildren<BlockPanel>(false)) counts.push_back(Blocks(panel));
        if (counts.empty()) return nullptr;
        const bool same = std::ranges::all_of(counts, [&](int n) { return n == counts.front(); });
        // Comparing the two flags covers all four cases: counts 4 and 5 make same false, so right
        // leads to Different and wrong to Same.
        return task->Find(same == right ? "Answers/Same" : "Answers/Different");
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

WorkPlayerSupport::AnswerFinder PaintInOrder() {
    WorkPlayerSupport::AnswerFinder finder;
    auto unpainted = [](Platform::Node* task) {
        std::vector<NumberDrawSquare::NumberSquare*> out;
        for (auto* square : task->GetComponentsInChildren<NumberDrawSquare::NumberSquare>(false))
            if (square->GetNode()->ActiveInHierarchy() && !square->IsDrawn()) out.push_back(square);
        // Sorted by value, since sorting the text would put "10" before "9".
        std::ranges::sort(out, {}, [](auto* s) { return NumberOf(s->Text()->text()); });
        return out;
    };
    finder.answer = [unpainted](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::vector<NumberDrawSquare::NumberSquare*> squares = unpainted(task);
        // A wrong answer touches the second lowest number out of turn, so it needs two squares
        // left; a right one needs at least one.
        if (squares.size() < (isRight ? 1u : 2u) || !Platform::Camera::main()) return false;
        if (!isRight) {
            Touch(player, squares[1]->GetNode());
            return true;
        }
        // The list was taken before the first touch, so squares that become drawn on the way do
        // not shift the order.
        for (auto* square : squares) Touch(player, square->GetNode());
        return true;
    };
    // Nothing on the squares is inspected after an out-of-turn touch; it is reported as taken in
    // any case.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    // The squares in counting order, and the out-of-turn square a wrong answer touches.
    finder.picks = [unpainted](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> nodes;
        const std::vector<NumberDrawSquare::NumberSquare*> squares = unpainted(task);
        // For a wrong answer the range is index 1 alone, and it is empty when fewer than two
        // squares are left, which matches the condition in answer.
        for (size_t i = isRight ? 0 : 1; i < (isRight ? squares.size() : std::min<size_t>(squares.size(), 2)); ++i) nodes.push_back(squares[i]->GetNode());
        return nodes;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder PaintByComparison() {
    return PaintFinder(
        [](Platform::Node* task) -> const std::vector<NumberColorSquare*>* {
            const auto* work = task ? task->GetComponent<NumberDrawSquare::NumberLargeDrawSquare1Controller>() : nullptr;
            // Hands out the address of the controller's own list, not a copy, so it is valid only
            // as long as the controller lives.
            return work ? &work->m_coreController->Squares() : nullptr;
        },
        [](const NumberColorSquare& square) {
            const std::string title = WorkPlayerSupport::HeaderTitleText();
            // The number to compare with is the emphasised part of the title. Both comparisons are
            // strict: with a base of 5, a square showing 5 stays clear either way.
            const int base = NumberOf(WorkPlayerSupport::EmphasisedText(title));
            const int n = NumberOf(square.Text()->text());
            return title.find("ちいさい") != std::string::npos ? n < base : n > base;
        });
}

WorkPlayerSupport::AnswerFinder PaintKana() {
    return PaintFinder(
        [](Platform::Node* task) -> const std::vector<NumberColorSquare*>* {
            const auto* work = task ? task->GetComponent<NumberDrawSquare::KatakanaDrawSquare1Controller>() : nullptr;
            return work ? &work->m_coreController->Core()->Squares() : nullptr;
        },
        [](const NumberColorSquare& square) { return square.Text()->text() == WorkPlayerSupport::ShownText(WorkPlayerSupport::EmphasisedTitleText()); });
}

}  // namespace MyProject::CountingBlockFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The keys are plain strings, so renaming a controller class does not break the build here and its
// entry has to be changed by hand. The finders are given as function addresses and can be built
// when needed. The three painting works also name AllCorrect as their result; the tapping works
// leave that field at its default.
const AnswerRegistration registrations[]{
    {"KatakanaDrawSquare1Controller", {&CountingBlockFinders::PaintKana, WorkResult::AllCorrect}},
    {"NumberBlockSelectCount2Controller", {&CountingBlockFinders::SameOrDifferent}},
    {"NumberBlockSelectMany1Controller", {&CountingBlockFinders::MostOrFewest}},
    {"NumberBlockSelectMany2Controller", {&CountingBlockFinders::MoreOrFewerThanSample}},
    {"NumberBoxCount1Controller", {&CountingBlockFinders::SameAsSample}},
    {"NumberDrawSquare1Controller", {&CountingBlockFinders::PaintInOrder, WorkResult::AllCorrect}},
    {"NumberLargeDrawSquare1Controller", {&CountingBlockFinders::PaintByComparison, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

/*
 * Works out, from the numbers a task shows on screen, which input answers it rightly and which
 * wrongly, one finder per layout. A finder holds lambdas that read the screen only when they are
 * called, so it can be built before any task stands. Most lambdas reduce to one wanted number,
 * taken from numerals under the task, from the emphasised numbers in the header title, or from
 * both; shared support finders turn that number into a button press, stepper presses, taps or
 * drags. The table at the end ties controller class names to these finders.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberButton.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionHandwritingFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionKeypadFinders.h"

namespace MyProject::NumberAdditionWorkFinders {

using WorkPlayerSupport::NumberShownAt;

// The test is made for the exact path, not for the "Core" child alone, so one task can resolve
// some paths under "Core" and others at its root. When neither place has the path, or the task is
// null, the bare path comes back and the caller's own lookup has to cope with the miss.
std::string InCorePath(Platform::Node* task, const std::string& path) { return task && task->Find("Core/" + path) ? "Core/" + path : path; }

namespace {
Platform::Node* InCore(Platform::Node* task, const std::string& path) { return task ? task->Find(InCorePath(task, path)) : nullptr; }
int ShownInCore(Platform::Node* task, const std::string& path) { return NumberShownAt(task, InCorePath(task, path)); }
// The layout's plus and minus keys, wherever InCorePath finds them on the task.
WorkPlayerSupport::AnswerFinder InCoreStepper(const std::string& plusPath, const std::string& minusPath, std::function<int(Platform::Node* task)> presses) {
    // Both variants are built up front because StepperFinder takes fixed paths, while the task
    // that decides between them is known only when an answer is asked for.
    WorkPlayerSupport::AnswerFinder inCore = WorkPlayerSupport::StepperFinder("Core/" + plusPath, "Core/" + minusPath, presses);
    WorkPlayerSupport::AnswerFinder atRoot = WorkPlayerSupport::StepperFinder(plusPath, minusPath, presses);
    // The init captures copy both answer functions before the assignment takes effect, so the
    // wrapper calls the original one and not itself.
    inCore.answer = [inCore = inCore.answer, atRoot = atRoot.answer, plusPath](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        // The plus path alone decides for both keys, so the minus key must sit on the same side of
        // "Core" as the plus key. A null task takes the root variant.
        return (task && task->Find("Core/" + plusPath) ? inCore : atRoot)(player, task, isRight);
    };
    return inCore;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Layout1() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return ShownInCore(task, "LeftNumber") + ShownInCore(task, "RightNumber"); });
}

WorkPlayerSupport::AnswerFinder Layout2() {
    // Shared by both lambdas below, so the right and the wrong choice always come from the same
    // test and are opposite buttons. With 3 and 4 shown and 7 asked, "Yes" is right and "No"
    // wrong; with 8 asked they swap.
    auto isSum = [](Platform::Node* task) {
        return ShownInCore(task, "LeftNumber") + ShownInCore(task, "RightNumber") == EmphasisedNumberInTitle();
    };
    return {[isSum](Platform::Node* task) { return task ? InCore(task, isSum(task) ? "Yes" : "No") : nullptr; },
            [isSum](Platform::Node* task) { return task ? InCore(task, isSum(task) ? "No" : "Yes") : nullptr; }};
}

WorkPlayerSupport::AnswerFinder Layout3() {
    // One search serves both answers: the flag says whether to look for a matching sum or for one
    // that differs. The result is null when no shown button fits.
    auto answer = [](Platform::Node* task, bool right) -> Platform::Node* {
        if (!task) return nullptr;
        const int asked = EmphasisedNumberInTitle();
        for (auto* button : task->GetComponentsInChildren<NumberAdditionCore::NumberAdditionCore3::NumberButton>(false)) {
            Platform::Node* node = button->GetNode();
            if (!node->ActiveInHierarchy()) continue;
            // These paths start at the button's own node, so each button is judged by its own two
            // numbers and no "Core" lookup is needed.
            const int sum = NumberShownAt(node, "Content/MoveBase/LeftNumber") + NumberShownAt(node, "Content/MoveBase/RightNumber");
            // With 9 asked and buttons showing 4 + 4 and 4 + 5, the right search passes over the
            // first (false against true) and returns the second; the wrong search returns the
            // first.
            if ((sum == asked) == right) return node;
        }
        return nullptr;
    };
    return {[answer](Platform::Node* task) { return answer(task, true); }, [answer](Platform::Node* task) { return answer(task, false); }};
}

WorkPlayerSupport::AnswerFinder PictureButtons(std::string totalPath, std::string leftPath) {
    // The paths are captured by value, since the finder outlives this call's parameters.
    auto button = [totalPath, leftPath](Platform::Node* task, bool right) -> Platform::Node* {
        if (!task) return nullptr;
        // Read straight from the task without the "Core" lookup, so callers must pass paths that
        // hold from the task itself. A total of 8 with 5 on the left wants the button holding 3
        // pictures.
        const int want = NumberShownAt(task, totalPath) - NumberShownAt(task, leftPath);
        for (auto* b : task->GetComponentsInChildren<NumberSpriteButton>(false))
            if (b->GetNode()->ActiveInHierarchy() && (static_cast<int>(b->SpriteButtons().size()) == want) == right) return b->GetNode();
        return nullptr;
    };
    return {[button](Platform::Node* task) { return button(task, true); }, [button](Platform::Node* task) { return button(task, false); }};
}

// The one work on layout 8 is a row of its kind: the layout is the task.
WorkPlayerSupport::AnswerFinder Layout8() { return PictureButtons("TotalNumber", "LeftNumber"); }

WorkPlayerSupport::AnswerFinder Layout9() {
    // With 9 asked and 4 on the left the button is 5. A title without an emphasised number counts
    // as -1, which makes the wanted number -5 here.
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return EmphasisedNumberInTitle() - ShownInCore(task, "LeftNumber"); });
}

WorkPlayerSupport::AnswerFinder Layout13() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return ShownInCore(task, "Sentence/Total") - ShownInCore(task, "Sentence/Left"); });
}

WorkPlayerSupport::AnswerFinder FormulaSum() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return ShownInCore(task, "Formula/Left") + ShownInCore(task, "Formula/Right"); });
}

WorkPlayerSupport::AnswerFinder Layout32() {
    // Reads the same two sentence numbers as Layout13, so a total of 9 and a left number of 6 give
    // 3. If those nodes are renamed in one layout only, only that finder should change.
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return ShownInCore(task, "Sentence/Total") - ShownInCore(task, "Sentence/Left"); });
}

namespace {
// The shown number cards under the task.
std::vector<DraggableNumberSpriteCard*> Cards(Platform::Node* task) {
    // The order found here is kept, because Layout14 uses positions in this list as card indices.
    // The task must not be null.
    std::vector<DraggableNumberSpriteCard*> out;
    for (auto* c : task->GetComponentsInChildren<DraggableNumberSpriteCard>(false))
        if (c->GetNode()->ActiveInHierarchy()) out.push_back(c);
    return out;
}

// A card of one number onto a drop place: the right card, or any other for a wrong drop.
WorkPlayerSupport::AnswerFinder OneCardFinder(int (*rightNumber)(Platform::Node* task), const char* drop) {
    // The function pointer accepts only lambdas without captures, and the drop path is kept as a
    // bare pointer, so it must outlive the finder; the string literals passed below do.
    return WorkPlayerSupport::DragFinder([rightNumber, drop](Platform::Node* task, bool right) {
        const int want = rightNumber(task);
        // The first card that fits is taken, and it is gripped by its "Plate" child. For a wrong
        // drop that is the first card with any other number.
        for (DraggableNumberSpriteCard* c : Cards(task))
            if ((c->Number() == want) == right) return WorkPlayerSupport::Moves{{c->GetNode()->Find("Plate"), InCore(task, drop)}};
        // No fitting card yields an empty move list.
        return WorkPlayerSupport::Moves{};
    });
}

// The two of three numbers that make the total: their indices, or {-1, -1}.
std::pair<int, int> PairMaking(const std::vector<int>& numbers, int total) {
    // The inner index starts one past the outer, so a number is never added to itself: a single 3
    // cannot make 6. For 3, 5, 4 and a total of 7 the result is {0, 2}. If several pairs fit, the
    // first in list order wins.
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j)
            if (numbers[i] + numbers[j] == total) return {static_cast<int>(i), static_cast<int>(j)};
    return {-1, -1};
}

// The index that is in no pair making the total; -1 when there is none.
int OutsidePair(const std::vector<int>& numbers, int total) {
    // Only the pair PairMaking returns is excluded, so the answer is surely a wrong one just when
    // there are three numbers. For 3, 5, 4 and a total of 7 the pair is {0, 2} and the result is
    // 1.
    const auto [a, b] = PairMaking(numbers, total);
    // Without the test on a, the {-1, -1} of a failed search would exclude nothing and index 0
    // would be returned.
    for (int k = 0; k < static_cast<int>(numbers.size()); ++k)
        if (a >= 0 && k != a && k != b) return k;
    return -1;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Layout6() {
    // One slot per unit to add; the count starts at 0 and minus there steps nothing.
    // Every work on layout 6 is a row of its kind: the layout is the task.
    return WorkPlayerSupport::StepperFinder("Plus", "Minus", [](Platform::Node* task) {
        Platform::Node* slots = InCore(task, "Slots");
        // Counts the active slot pictures, each true adding 1; it stays 0 when there is no "Slots"
        // node.
        int shown = 0;
        if (slots)
            for (auto* slot : slots->GetComponentsInChildren<HalfSprite>(false)) shown += slot->GetNode()->ActiveInHierarchy();
        // The current count is subtracted, so 5 slots with 2 already shown need 3 more presses.
        return shown - ShownInCore(task, "RightNumber");
    });
}

WorkPlayerSupport::AnswerFinder Layout7() {
    // A total of 8 with 3 on the left wants the card 5.
    return OneCardFinder([](Platform::Node* task) { return ShownInCore(task, "TotalNumber") - ShownInCore(task, "LeftNumber"); },
                         "Drop");
}

WorkPlayerSupport::AnswerFinder Layout11() {
    // Differs from Layout7 in that the total is read from the title, not from a numeral on the
    // task.
    return OneCardFinder([](Platform::Node* task) { return EmphasisedNumberInTitle() - ShownInCore(task, "Left/Number"); }, "Drop");
}

WorkPlayerSupport::AnswerFinder Layout12() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        // The two lists are filled together under one condition, so an index found among the
        // numbers also picks the button.
        std::vector<Platform::Node*> buttons;
        std::vector<int> numbers;
        for (auto* b : task->GetComponentsInChildren<NumberSpriteButton>(false))
            if (b->GetNode()->ActiveInHierarchy()) buttons.push_back(b->GetNode()), numbers.push_back(static_cast<int>(b->SpriteButtons().size()));
        const int total = EmphasisedNumberInTitle();
        if (right) {
            const auto [a, b] = PairMaking(numbers, total);
            return a < 0 ? std::vector<Platform::Node*>{} : std::vector<Platform::Node*>{buttons[a], buttons[b]};
        }
        // A wrong answer taps just one button, the one left out of the pair.
        const int k = OutsidePair(numbers, total);
        return k < 0 ? std::vector<Platform::Node*>{} : std::vector<Platform::Node*>{buttons[k]};
    });
}

WorkPlayerSupport::AnswerFinder Layout14() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<DraggableNumberSpriteCard*> cards = Cards(task);
        std::vector<int> numbers;
        // Keeps numbers[i] the number of cards[i], which the indices used below rely on.
        for (DraggableNumberSpriteCard* c : cards) numbers.push_back(c->Number());
        const int total = EmphasisedNumberInTitle();
        auto plate = [&](int k) { return cards[k]->GetNode()->Find("Plate"); };
        if (right) {
            const auto [a, b] = PairMaking(numbers, total);
            if (a < 0) return WorkPlayerSupport::Moves{};
            // The pair comes in list order, so the earlier card goes to "Drop0" and the later one
            // to "Drop1".
            return WorkPlayerSupport::Moves{{plate(a), InCore(task, "Drops/Drop0")}, {plate(b), InCore(task, "Drops/Drop1")}};
        }
        // A wrong drop moves a single card and leaves "Drop1" alone.
        const int k = OutsidePair(numbers, total);
        return k < 0 ? WorkPlayerSupport::Moves{} : WorkPlayerSupport::Moves{{plate(k), InCore(task, "Drops/Drop0")}};
    });
}

WorkPlayerSupport::AnswerFinder Layout17() {
    return InCoreStepper("Controls/PlusButton", "Controls/MinusButton", [](Platform::Node* task) {
        // The counter's present value is not read, so the result holds only while the counter
        // stands at 0. Layout26 counts from the shown value instead.
        return ShownInCore(task, "Pictures/Formula/Texts/Total") - ShownInCore(task, "Pictures/Formula/Texts/Left");
    });
}

WorkPlayerSupport::AnswerFinder Layout22() {
    // Every work on layout 22 is a row of its kind: the layout is the task.
    return WorkPlayerSupport::StepperFinder("Formula/PlusButton", "Formula/MinusButton", [](Platform::Node* task) {
        // Measured from the total the formula shows now: 9 asked and 6 shown need 3 presses.
        return EmphasisedNumberInTitle() - ShownInCore(task, "Formula/Total");
    });
}

WorkPlayerSupport::AnswerFinder Layout26() {
    // Counted from the shown value: a line that starts below the left number lets a wrong minus move it.
    return InCoreStepper("Controls/PlusButton", "Controls/MinusButton", [](Platform::Node* task) {
        const std::vector<int> title = EmphasisedNumbers(TitleText());
        // For a title of 7 and 5 with 7 shown the result is 5; had a minus moved the line to 6, it
        // would be 6. A title with fewer than two emphasised numbers gives -1.
        return title.size() >= 2 ? title[0] + title[1] - ShownInCore(task, "Controls/Current") : -1;
    });
}

WorkPlayerSupport::AnswerFinder Layout44() {
    // The sum's numeral counted from the line's first one, which is the left number or a fixed start.
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        const std::vector<int> title = EmphasisedNumbers(TitleText());
        if (title.size() < 2) return WorkPlayerSupport::Moves{};
        // Turns the sum into an index on the line, which needs numerals rising by one from
        // "Number0". For 13 and 4 on a line starting at 11 the index is 6: the right target is
        // "Number6" and the wrong one "Number7".
        const int sum = title[0] + title[1] - ShownInCore(task, "NumberLine/Numbers/Number0");
        return WorkPlayerSupport::Moves{
            {InCore(task, "NumberLine/Arrow"), InCore(task, "NumberLine/Numbers/Number" + std::to_string(sum + (right ? 0 : 1)))}};
    });
}

std::string TitleText() {
    // The header is looked up by name on the whole screen, not under the task, so finders that use
    // the title depend on the header shown at that moment.
    Platform::Node* header = Platform::UITestInput::Find("WorkHeader");
    auto* title = header ? header->GetComponentInChildren<WorkHeaderTitleText>(true) : nullptr;
    return title && title->TitleText() ? title->TitleText()->text() : std::string();
}

std::vector<int> EmphasisedNumbers(const std::string& text) {
    std::vector<int> out;
    const std::string open = "<style=em>";
    // The search resumes one character on, so a tag whose content is rejected does not end the
    // scan.
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const size_t start = at + open.size();
        size_t end = start;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // Accepts only ASCII digits that fill the whole emphasised span. An empty span fails the
        // first test, so stoi never gets an empty string, and digits followed by a word are
        // skipped. The end index is at most the text's size, which compare allows; 8 is the
        // closing tag's length.
        if (end > start && text.compare(end, 8, "</style>") == 0) out.push_back(std::stoi(text.substr(start, end - start)));
    }
    return out;
}

int EmphasisedNumberInTitle() { return EmphasisedNumber(TitleText()); }

int EmphasisedNumber(const std::string& titleText) {
    const std::vector<int> numbers = EmphasisedNumbers(titleText);
    // The parser accepts digits only and so yields no negative number, which keeps -1 distinct
    // from any number read.
    return numbers.empty() ? -1 : numbers.front();
}

WorkPlayerSupport::AnswerFinder Layout20() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return ShownInCore(task, "Formula/Total") - ShownInCore(task, "Formula/Left"); });
}

}  // namespace MyProject::NumberAdditionWorkFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Keys are controller class names as strings, so renaming a controller means changing its row. A
// plain row gives a finder function, with an expected result where one is named; a lambda row
// serves a class whose template decides the finder. The Hundred rows reuse the finder of the core
// layout with the same number, so a change to such a finder affects both.
const AnswerRegistration registrations[]{
    {"NumberAdditionCore11Controller", {&NumberAdditionWorkFinders::Layout11}},
    {"NumberAdditionCore12Controller", {&NumberAdditionWorkFinders::Layout12}},
    {"NumberAdditionCore14Controller", {&NumberAdditionWorkFinders::Layout14}},
    {"NumberAdditionCore17Controller", {&NumberAdditionWorkFinders::Layout17, WorkResult::AllCorrect}},
    {"NumberAdditionCore1Controller", {&NumberAdditionWorkFinders::Layout1}},
    {"NumberAdditionCore20Controller", {&NumberAdditionWorkFinders::Layout20}},
    {"NumberAdditionCore22Controller", {&NumberAdditionWorkFinders::Layout22, WorkResult::AllCorrect}},
    {"NumberAdditionCore24Controller", [](const PlayedTemplate& t) {
        // One class asks the missing addend (layout 13) or the sum (layout 24), each on its own template.
        return ByTemplateEnding(t, {{"NumberAdditionCore13", {&NumberAdditionWorkFinders::Layout13}},
                                    {"NumberAdditionCore24", {&NumberAdditionWorkFinders::FormulaSum}}});
    }},
    {"NumberAdditionCore27Controller", {&NumberAdditionWorkFinders::FormulaSum}},
    {"NumberAdditionCore2Controller", {&NumberAdditionWorkFinders::Layout2}},
    {"NumberAdditionCore32Controller", {&NumberAdditionWorkFinders::Layout32}},
    {"NumberAdditionCore3Controller", {&NumberAdditionWorkFinders::Layout3}},
    {"NumberAdditionCore6Controller", {&NumberAdditionWorkFinders::Layout6, WorkResult::AllCorrect}},
    {"NumberAdditionCore7Controller", {&NumberAdditionWorkFinders::Layout7}},
    {"NumberAdditionCore8Controller", {&NumberAdditionWorkFinders::Layout8}},
    {"NumberAdditionCore9Controller", {&NumberAdditionWorkFinders::Layout9}},
    {"NumberAdditionHundred11Controller", {&NumberAdditionWorkFinders::Layout11}},
    {"NumberAdditionHundred2Controller", {&NumberAdditionWorkFinders::Layout2}},
    {"NumberAdditionHundred3Controller", {&NumberAdditionWorkFinders::Layout3}},
    {"NumberAdditionHundred8Controller", {&NumberAdditionWorkFinders::Layout8}},
    {"NumberAdditionHundred9Controller", {&NumberAdditionWorkFinders::Layout9}},
    {"NumberDecomposeSplitController", [](const PlayedTemplate& t) {
        // Each split screen is answered as the addition core it splits.
        return ByTemplateEnding(t, {{"Core17", {&NumberAdditionWorkFinders::Layout17, WorkResult::AllCorrect}},
                                    {"Core19", {&NumberAdditionKeypadFinders::Layout19}},
                                    {"Core20", {&NumberAdditionWorkFinders::Layout20}},
                                    {"Core40", {&NumberAdditionHandwriting::Finder, WorkResult::AllCorrect}}});
    }},
};
}  // namespace
}  // namespace MyProject

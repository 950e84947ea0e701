/*
 * Answers the memory and two-digit tasks by reading the live nodes under the task root and then
 * tapping, typing or dragging what they call for. The memory finder steps the player itself and
 * keeps the digits it has read between calls, because the task blanks them. The other three hand a
 * small reading function to a shared keypad or drag finder. The table at the end ties each finder
 * to a controller class name.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberDigit/NumberDigitFinders.h"
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberDigitFinders {

namespace {
// Only texts directly under Digits count, so one nested deeper is not taken for a digit. A task
// without Digits gives an empty list.
std::vector<Platform::TextMesh*> DigitLabels(Platform::Node* task) {
    std::vector<Platform::TextMesh*> labels;
    Platform::Node* digits = task->Find("Digits");
    if (!digits) return labels;
    for (Platform::TextMesh* text : digits->GetComponentsInChildren<Platform::TextMesh>(false))
        if (text->GetNode()->Parent() == digits) labels.push_back(text);
    return labels;
}

// Comparing with isRight makes one loop do both searches: for number 4 and buttons 4 and 7, right
// gives the 4, wrong the 7. Null when no button fits.
Platform::Node* ButtonShowing(Platform::Node* task, int number, bool isRight) {
    for (NumberButton* button : task->GetComponentsInChildren<NumberButton>(false))
        if ((std::stoi(button->NumberText()->text()) == number) == isRight) return button->GetNode();
    return nullptr;
}

// Runs of digits in text order, signs ignored: "10 x 3, 1 x 5" gives 10, 3, 1, 5.
std::vector<int> Integers(const std::string& text) {
    std::vector<int> out;
    static const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) out.push_back(std::stoi(it->str()));
    return out;
}

// A null task, a missing Message or one without a text gives an empty string, and so an empty list
// from Integers.
std::string MessageOf(Platform::Node* task) {
    Platform::Node* message = task ? task->Find("Message") : nullptr;
    auto* text = message ? message->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? text->text() : std::string();
}

// -1 tells a missing parent from one with no active child, which gives 0.
int ActiveChildren(Platform::Node* task, const char* path) {
    Platform::Node* parent = task->Find(path);
    if (!parent) return -1;
    int count = 0;
    for (int k = 0; k < parent->ChildCount(); ++k)
        if (parent->GetChild(k)->ActiveSelf()) ++count;
    return count;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Memory() {
    // The digits as they showed before they vanished, by task.
    auto remembered = std::make_shared<std::map<Platform::Node*, std::vector<int>>>();
    WorkPlayerSupport::AnswerFinder finder;
    // The map is captured by shared pointer, so copies of this function share what was remembered.
    finder.answer = [remembered](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        Platform::Node* memoryBase = task->Find("MemoryButtonBase");
        if (memoryBase && memoryBase->ActiveSelf()) {
            std::vector<int>& digits = (*remembered)[task];
            // Read before the tap, since the labels show "_" afterwards; clearing keeps a second
            // reading of the same task from being appended.
            digits.clear();
            for (Platform::TextMesh* label : DigitLabels(task)) digits.push_back(std::stoi(label->text()));
            Platform::UITestInput::Tap(task->Find("MemoryButtonBase/MemoryButton"));
            player.Step(3);
            // The three steps before this give the blocker time to come up, or the loop could end
            // at once. The wait gives up after 1200 steps.
            for (int k = 0; k < 1200 && TapBlocker::IsBlock(); ++k) player.Step();
        }
        const auto it = remembered->find(task);
        if (it == remembered->end()) return false;
        const std::vector<Platform::TextMesh*> labels = DigitLabels(task);
        // The first "_" marks where to go on: with 4, 7, 2 remembered and "4", "_", "_" shown,
        // position is 1 and 7 is tapped next.
        size_t position = 0;
        while (position < labels.size() && labels[position]->text() != "_") ++position;
        if (position >= labels.size() || position >= it->second.size()) return false;
        for (size_t k = position; k < it->second.size(); ++k) {
            Platform::Node* button = ButtonShowing(task, it->second[k], isRight);
            if (!button) return false;
            Platform::UITestInput::Tap(button);
            if (!isRight) break;
            if (k + 1 < it->second.size()) {
                player.Step(3);
                for (int f = 0; f < 600 && TapBlocker::IsBlock(); ++f) player.Step();
            }
        }
        // A wrong tap is waited out too, for up to 600 steps, so that the next try does not start
        // under the blocker.
        if (!isRight) {
            player.Step(3);
            for (int f = 0; f < 600 && TapBlocker::IsBlock(); ++f) player.Step();
        }
        return true;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder DotsOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) { return ActiveChildren(task, "Tens") * 10 + ActiveChildren(task, "Ones"); });
}

WorkPlayerSupport::AnswerFinder SentenceOnKeypad() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) {
        // "10 ... t ... 1 ... o"
        const std::vector<int> numbers = Integers(MessageOf(task));
        // The counts stand at index 1 and 3: 10, 3, 1, 5 gives 3 * 10 + 5 = 35.
        return numbers.size() == 4 ? numbers[1] * 10 + numbers[3] : -1;
    });
}

WorkPlayerSupport::AnswerFinder DigitCards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        const std::vector<int> numbers = Integers(MessageOf(task));
        // No moves unless the message holds exactly one number; 47 then splits into tens 4 and
        // ones 7.
        if (numbers.size() != 1) return moves;
        const int tens = numbers[0] / 10, ones = numbers[0] % 10;
        // Keyed by number, so of two cards with the same number the later one is kept. The Plate
        // child is what gets dragged, not the card node.
        std::map<int, Platform::Node*> cards;
        for (DraggableNumberCard* card : task->GetComponentsInChildren<DraggableNumberCard>(false)) cards[card->Number()] = card->GetNode()->Find("Plate");
        Platform::Node* tensSlot = task->Find("Sentence/TensSlot");
        Platform::Node* onesSlot = task->Find("Sentence/OnesSlot");
        if (!isRight) return WorkPlayerSupport::Moves{{cards[ones], tensSlot}};
        return WorkPlayerSupport::Moves{{cards[tens], tensSlot}, {cards[ones], onesSlot}};
    });
}

}  // namespace MyProject::NumberDigitFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberMemory1Controller", {&NumberDigitFinders::Memory}},
    {"NumberTwoDigit1Controller", {&NumberDigitFinders::DotsOnKeypad}},
    {"NumberTwoDigit2Controller", {&NumberDigitFinders::SentenceOnKeypad}},
    {"NumberTwoDigit3Controller", {&NumberDigitFinders::DigitCards}},
};
}  // namespace
}  // namespace MyProject

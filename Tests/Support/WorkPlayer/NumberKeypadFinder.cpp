/*
 * Answers a task by tapping a keypad's keys one digit at a time. The returned finder looks up the
 * keypad and the number afresh on each answer, turns the number into decimal text and steps the
 * player between taps. It gives false when the keypad, the number or a key is missing.
 */
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"

namespace MyProject::WorkPlayerSupport {

namespace {

NumberKeypad* ShownKeypad(Platform::Node* task) {
    if (!task) return nullptr;
    for (NumberKeypad* keypad : task->GetComponentsInChildren<NumberKeypad>(false))
        if (keypad->GetNode()->ActiveInHierarchy()) return keypad;
    return nullptr;
}

Platform::Node* KeyOf(const NumberKeypad& keypad, char digit) {
    if (digit == '0') return keypad.ZeroButton() ? keypad.ZeroButton()->GetNode() : nullptr;
    // Keys 1 to 9 sit at indices 0 to 8, so '7' asks for index 6; zero has its own button.
    NumberKeypadNumberButton* key = keypad.NumberButton(digit - '1');
    return key ? key->GetNode() : nullptr;
}

}  // namespace

int WrongNumberOfSameLength(int n) {
    const size_t digits = std::to_string(n).size();
    // 12 gives 13, but 9 gives 8 because 10 has two digits.
    return std::to_string(n + 1).size() == digits ? n + 1 : n - 1;
}

AnswerFinder NumberKeypadFinder(std::function<int(Platform::Node* task)> rightNumber) {
    AnswerFinder finder;
    finder.answer = [rightNumber](WorkPlayer& player, Platform::Node* task, bool isRight) {
        NumberKeypad* keypad = ShownKeypad(task);
        const int right = rightNumber(task);
        // A negative number means none could be read; its minus sign would have no key.
        if (!keypad || right < 0) return false;
        for (char digit : std::to_string(isRight ? right : WrongNumberOfSameLength(right))) {
            Platform::Node* key = KeyOf(*keypad, digit);
            if (!key) return false;
            Platform::UITestInput::Tap(key);
            // Each key is heard before the next; the last one starts the judging.
            player.Step(2);
        }
        return true;
    };
    return finder;
}

}  // namespace MyProject::WorkPlayerSupport

/*
 * Finds number buttons by the numeral they show. The wanted number is read from the task at each
 * call, and both targets come from one search that differs only in its test.
 */
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include <charconv>
#include <utility>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"

namespace MyProject::WorkPlayerSupport {

namespace {

// The whole text must be a number: "12" gives 12, while "12a" and "+3" give -1.
int ParseNumber(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

Platform::Node* ButtonWhere(Platform::Node* task, const std::function<bool(int)>& accept) {
    if (!task) return nullptr;
    for (NumberButton* button : task->GetComponentsInChildren<NumberButton>(false)) {
        // Inactive buttons and those without a text are passed over, as neither shows a number to
        // tap.
        if (!button->GetNode()->ActiveInHierarchy() || !button->NumberText()) continue;
        if (accept(ParseNumber(button->NumberText()->text()))) return button->GetNode();
    }
    return nullptr;
}

}  // namespace

AnswerFinder NumberButtonFinder(std::function<int(Platform::Node* task)> rightNumber) {
    return {[rightNumber](Platform::Node* task) {
                const int right = rightNumber(task);
                return ButtonWhere(task, [right](int n) { return n == right; });
            },
            [rightNumber](Platform::Node* task) {
                const int right = rightNumber(task);
                // The lower bound keeps out buttons whose text is no number. With 3 as the right
                // number and buttons 3, 5, 7 in search order, 5 is taken.
                return ButtonWhere(task, [right](int n) { return n >= 0 && n != right; });
            }};
}

int NumberShownAt(Platform::Node* task, const std::string& path) {
    Platform::Node* node = task ? task->Find(path) : nullptr;
    auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    return text ? ParseNumber(text->text()) : -1;
}

}  // namespace MyProject::WorkPlayerSupport

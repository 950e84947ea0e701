#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include <string>
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberButton.h"

namespace MyProject::NumberAdditionWorkFinders {

using WorkPlayerSupport::NumberShownAt;

WorkPlayerSupport::AnswerFinder Layout1() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Core/LeftNumber") + NumberShownAt(task, "Core/RightNumber"); });
}

WorkPlayerSupport::AnswerFinder Layout2() {
    auto isSum = [](Platform::Node* task) {
        return NumberShownAt(task, "Core/LeftNumber") + NumberShownAt(task, "Core/RightNumber") == EmphasisedNumberInTitle();
    };
    return {[isSum](Platform::Node* task) { return task ? task->Find(isSum(task) ? "Core/Yes" : "Core/No") : nullptr; },
            [isSum](Platform::Node* task) { return task ? task->Find(isSum(task) ? "Core/No" : "Core/Yes") : nullptr; }};
}

WorkPlayerSupport::AnswerFinder Layout3() {
    auto answer = [](Platform::Node* task, bool right) -> Platform::Node* {
        if (!task) return nullptr;
        const int asked = EmphasisedNumberInTitle();
        for (auto* button : task->GetComponentsInChildren<NumberAdditionCore::NumberAdditionCore3::NumberButton>(false)) {
            Platform::Node* node = button->GetNode();
            if (!node->ActiveInHierarchy()) continue;
            const int sum = NumberShownAt(node, "Content/MoveBase/LeftNumber") + NumberShownAt(node, "Content/MoveBase/RightNumber");
            if ((sum == asked) == right) return node;
        }
        return nullptr;
    };
    return {[answer](Platform::Node* task) { return answer(task, true); }, [answer](Platform::Node* task) { return answer(task, false); }};
}

int EmphasisedNumberInTitle() {
    Platform::Node* header = Platform::UITestInput::Find("WorkHeader");
    auto* title = header ? header->GetComponentInChildren<WorkHeaderTitleText>(true) : nullptr;
    if (!title || !title->TitleText()) return -1;
    const std::string& text = title->TitleText()->text();
    const std::string open = "<style=em>";
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const size_t start = at + open.size();
        size_t end = start;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end > start && text.compare(end, 8, "</style>") == 0) return std::stoi(text.substr(start, end - start));
    }
    return -1;
}

}  // namespace MyProject::NumberAdditionWorkFinders

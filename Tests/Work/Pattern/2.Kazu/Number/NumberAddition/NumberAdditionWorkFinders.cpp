#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include <string>
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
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

WorkPlayerSupport::AnswerFinder Layout8() {
    auto lacking = [](Platform::Node* task) { return NumberShownAt(task, "Core/TotalNumber") - NumberShownAt(task, "Core/LeftNumber"); };
    auto button = [lacking](Platform::Node* task, bool right) -> Platform::Node* {
        if (!task) return nullptr;
        const int want = lacking(task);
        for (auto* b : task->GetComponentsInChildren<NumberSpriteButton>(false))
            if (b->GetNode()->ActiveInHierarchy() && (static_cast<int>(b->SpriteButtons().size()) == want) == right) return b->GetNode();
        return nullptr;
    };
    return {[button](Platform::Node* task) { return button(task, true); }, [button](Platform::Node* task) { return button(task, false); }};
}

WorkPlayerSupport::AnswerFinder Layout9() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return EmphasisedNumberInTitle() - NumberShownAt(task, "Core/LeftNumber"); });
}

WorkPlayerSupport::AnswerFinder Layout13() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Core/Sentence/Total") - NumberShownAt(task, "Core/Sentence/Left"); });
}

WorkPlayerSupport::AnswerFinder FormulaSum() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Core/Formula/Left") + NumberShownAt(task, "Core/Formula/Right"); });
}

WorkPlayerSupport::AnswerFinder Layout32() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Core/Sentence/Total") - NumberShownAt(task, "Core/Sentence/Left"); });
}

int EmphasisedNumberInTitle() {
    Platform::Node* header = Platform::UITestInput::Find("WorkHeader");
    auto* title = header ? header->GetComponentInChildren<WorkHeaderTitleText>(true) : nullptr;
    return title && title->TitleText() ? EmphasisedNumber(title->TitleText()->text()) : -1;
}

int EmphasisedNumber(const std::string& text) {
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

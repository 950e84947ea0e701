#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"

namespace MyProject::MoneyWorkFinders {

namespace {
std::string EmphasisedText(const std::string& title) {
    const std::string open = "<style=em>", close = "</style>";
    const size_t start = title.find(open);
    if (start == std::string::npos) return {};
    const size_t end = title.find(close, start);
    return end == std::string::npos ? std::string() : title.substr(start + open.size(), end - start - open.size());
}

std::string NameOf(Platform::Node* button) {
    Platform::Node* name = button->Find("Name");
    auto* text = name ? name->GetComponent<Platform::TextBase>() : nullptr;
    return text ? text->text() : std::string();
}
}  // namespace

WorkPlayerSupport::AnswerFinder Select() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::string asked = EmphasisedText(NumberAdditionWorkFinders::TitleText());
        std::vector<Platform::Node*> taps;
        if (asked.empty()) return taps;
        for (auto* button : task->GetComponentsInChildren<MoneyButton>(false)) {
            Platform::Node* node = button->GetNode();
            if (!node->ActiveInHierarchy() || (NameOf(node) == asked) != right) continue;
            taps.push_back(node);
            if (!right) break;
        }
        return taps;
    });
}

}  // namespace MyProject::MoneyWorkFinders

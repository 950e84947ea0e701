#include "Tests/Work/Pattern/2.Kazu/Clock/ClockWorkFinders.h"

#include <regex>
#include <string>
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"

namespace MyProject::ClockWorkFinders {

namespace {

// The time between the corner brackets of the title, without its markup.
std::string AskedTime(Platform::Node* task) {
    if (!task->GetScene()) return "";
    const WorkHeaderTitleText* header = nullptr;
    for (Platform::Node* root : task->GetScene()->GetRootNodes())
        if (!header) header = root->GetComponentInChildren<WorkHeaderTitleText>(true);
    if (!header || !header->TitleText()) return "";
    const std::string title = std::regex_replace(header->TitleText()->text(), std::regex("<[^>]*>"), "");
    const auto open = title.find("「");
    const auto close = title.find("」");
    if (open == std::string::npos || close == std::string::npos) return "";
    return title.substr(open + std::string("「").size(), close - open - std::string("「").size());
}

Platform::Node* Clock(Platform::Node* task, bool isRight) {
    const std::string asked = AskedTime(task);
    for (auto* button : task->GetComponentsInChildren<ClockWithNumberButton>()) {
        const std::string label = button->GetNode()->Find("Name")->GetComponent<Platform::TextMesh>()->text();
        if ((label == asked) == isRight) return button->GetNode();
    }
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder FindTheClock() {
    return {[](Platform::Node* task) { return Clock(task, true); }, [](Platform::Node* task) { return Clock(task, false); }};
}

}  // namespace MyProject::ClockWorkFinders

#include "Tests/Work/Pattern/2.Kazu/Clock/ClockWorkFinders.h"

#include <regex>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"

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

std::string Label(const Platform::Component* button) { return button->GetNode()->Find("Name")->GetComponent<Platform::TextMesh>()->text(); }

// The clocks to tap, analog or digital.
std::vector<Platform::Node*> Clocks(Platform::Node* task) {
    std::vector<Platform::Node*> clocks;
    for (auto* button : task->GetComponentsInChildren<ClockWithNumberButton>()) clocks.push_back(button->GetNode());
    for (auto* button : task->GetComponentsInChildren<DigitalClockButton>()) clocks.push_back(button->GetNode());
    return clocks;
}

Platform::Node* Clock(Platform::Node* task, bool isRight) {
    const std::string asked = AskedTime(task);
    for (Platform::Node* clock : Clocks(task))
        if ((clock->Find("Name")->GetComponent<Platform::TextMesh>()->text() == asked) == isRight) return clock;
    return nullptr;
}

// The digital clock whose label reads what the analog clock's label holds.
Platform::Node* SameDigital(Platform::Node* task, bool isRight) {
    const auto* clock = task->GetComponentInChildren<ClockWithNumberButton>();
    if (!clock) return nullptr;
    for (auto* button : task->GetComponentsInChildren<DigitalClockButton>())
        if ((Label(button) == Label(clock)) == isRight) return button->GetNode();
    return nullptr;
}

// Full-width digits as ASCII and runs of spaces as one, so a label and a choice compare.
std::string Plain(const std::string& text) {
    static const std::string kZero = "０";  // the full-width digits follow it in one block
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, kZero, 0, 2) == 0 && i + 2 < text.size()) {
            const int d = static_cast<unsigned char>(text[i + 2]) - static_cast<unsigned char>(kZero[2]);
            if (d >= 0 && d < 10) {
                out += static_cast<char>('0' + d);
                i += 3;
                continue;
            }
        }
        if (text[i] == ' ' && !out.empty() && out.back() == ' ') {
            ++i;
            continue;
        }
        out += text[i++];
    }
    return out;
}

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const auto* clock = task->GetComponentInChildren<ClockWithNumberButton>();
    if (!clock) return nullptr;
    const std::string shown = Plain(Label(clock));
    for (auto* choice : task->GetComponentsInChildren<ClickableCharacterText>())
        if ((Plain(choice->Text()->text()) == shown) == isRight) return choice->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder TapEveryClock() {
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps = Clocks(task);
        if (!isRight && !taps.empty()) taps.resize(1);
        return taps;
    });
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

WorkPlayerSupport::AnswerFinder FindTheTime() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

WorkPlayerSupport::AnswerFinder FindTheClock() {
    return {[](Platform::Node* task) { return Clock(task, true); }, [](Platform::Node* task) { return Clock(task, false); }};
}

WorkPlayerSupport::AnswerFinder SameTimeDigital() {
    return {[](Platform::Node* task) { return SameDigital(task, true); }, [](Platform::Node* task) { return SameDigital(task, false); }};
}

}  // namespace MyProject::ClockWorkFinders

#include "Tests/Work/Pattern/2.Kazu/Clock/ClockWorkFinders.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockPanelCore/ClockPanels.h"
#include "Tests/Work/AnswerRegistration.h"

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

// "3じ", "3じ  はん" or "3じ15ふん" as minutes from twelve; -1 when it reads otherwise.
int TimeOf(const std::string& text) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex("^(\\d+)じ\\s*(はん|(\\d+)(ふ|ぷ)ん)?$"))) return -1;
    const int minute = m[2].matched ? (m[3].matched ? std::stoi(m[3].str()) : 30) : 0;
    return std::stoi(m[1].str()) * 60 + minute;
}

// "h:mm" of the read-out under the hands.
int ReadingOf(const std::string& text) {
    std::smatch m;
    if (!std::regex_match(text, m, std::regex("(\\d+):(\\d\\d)"))) return -1;
    return std::stoi(m[1].str()) * 60 + std::stoi(m[2].str());
}

int WrappedHour(float totalMinutes) { return ((static_cast<int>(std::floor(totalMinutes / 60.0f)) - 1) % 12 + 12) % 12 + 1; }
bool Reads(float totalMinutes, int target) {
    return WrappedHour(totalMinutes) == target / 60 && static_cast<int>(std::fmod(totalMinutes, 60.0f)) == target % 60;
}
float Angle(float totalMinutes) { return std::fmod(totalMinutes, 60.0f) * 6.0f; }

WorkPlayerSupport::Turn HandsTurn(Platform::Node* task, bool isRight) {
    Platform::Node* dial = task->Find("Core/Dial");
    Platform::Node* readout = task->Find("Core/Digital/Time");
    const int target = TimeOf(AskedTime(task));
    const int shown = readout ? ReadingOf(readout->GetComponent<Platform::TextMesh>()->text()) : -1;
    if (!dial || target < 0 || shown < 0) return {};
    // Half a minute past the mark, as the reading rounds down; a counter at 0 reads hour 0.
    const float from = static_cast<float>(shown) + 0.5f;
    // The finger on the minute hand, part way out: the dial's size on screen follows the window.
    const TestSupport::ScreenBox face = TestSupport::BoxOf(dial->Find("Face"));
    if (!(face.max.x > face.min.x)) return {};
    WorkPlayerSupport::Turn turn{dial, 0.3f * (face.max.x - face.min.x), {Angle(from)}};
    if (!isRight) {
        // A small turn that misses the time: no miss, the hands just move.
        const float step = Reads(from + 2.0f, target) ? -2.0f : 2.0f;
        turn.angles.push_back(Angle(from + step));
        return turn;
    }
    // Mark by mark, half a minute past each: the time lies on a five-minute mark.
    for (float at = from; !Reads(at, target) && at < from + 13 * 60;) {
        at = std::floor(at / 5.0f) * 5.0f + 5.5f;
        turn.angles.push_back(Angle(at));
    }
    return turn;
}

// The clock whose label reads the listening screen's hidden text.
Platform::Node* HeardClock(Platform::Node* task, bool isRight) {
    // The listening core is the task's root.
    Platform::Node* sentence = task->Find("Sentence");
    if (!sentence) return nullptr;
    const std::string heard = Plain(sentence->GetComponent<Platform::TextMesh>()->text());
    for (Platform::Node* clock : Clocks(task))
        if ((Plain(clock->Find("Name")->GetComponent<Platform::TextMesh>()->text()) == heard) == isRight) return clock;
    return nullptr;
}

// The matching screen's moves: from each clock's dot to the dot of the partner that reads its time
// (a wrong one: the first clock to the other partner).
WorkPlayerSupport::Moves Joins(Platform::Node* task, bool isRight) {
    // The matching core is the task's root.
    Platform::Node* core = task;
    std::vector<Platform::Node*> clocks, partners;
    for (int i = 0; i < core->ChildCount(); ++i) {
        Platform::Node* child = core->GetChild(i);
        if (!child->Find("Dot")) continue;
        (child->GetComponent<ClockAnalog4Core::ClockPanel>() ? clocks : partners).push_back(child);
    }
    const auto reads = [](Platform::Node* panel) {
        Platform::Node* label = panel->Find("Clock/Name") ? panel->Find("Clock/Name") : panel->Find("Name");
        return label ? Plain(label->GetComponent<Platform::TextMesh>()->text()) : std::string();
    };
    WorkPlayerSupport::Moves moves;
    for (Platform::Node* clock : clocks) {
        for (Platform::Node* partner : partners)
            if ((reads(clock) == reads(partner)) == isRight) {
                moves.emplace_back(clock->Find("Dot"), partner->Find("Dot"));
                break;
            }
        if (!isRight) break;
    }
    return moves;
}

}  // namespace

WorkPlayerSupport::AnswerFinder JoinTheClocks() { return WorkPlayerSupport::LineFinder(Joins); }

WorkPlayerSupport::AnswerFinder ListenAndChoose() {
    return WorkPlayerSupport::ListenThenTapFinder([](Platform::Node* task, bool isRight) { return HeardClock(task, isRight); });
}

WorkPlayerSupport::AnswerFinder SetTheHands() {
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::TurnFinder(HandsTurn);
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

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

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"ClockAnalog3CoreController", {&ClockWorkFinders::FindTheTime}},
    {"ClockAnalog4CoreController", {&ClockWorkFinders::JoinTheClocks}},
    {"ClockAnalogListenCore1Controller", {&ClockWorkFinders::ListenAndChoose}},
    {"ClockDigital3CoreController", {&ClockWorkFinders::SameTimeDigital}},
    {"ClockDigital4CoreController", {&ClockWorkFinders::JoinTheClocks}},
    {"ClockDigitalListenCore1Controller", {&ClockWorkFinders::ListenAndChoose}},
    {"ClockFindCoreController", {&ClockWorkFinders::FindTheClock}},
    {"ClockHandCoreController", {&ClockWorkFinders::SetTheHands, WorkResult::AllCorrect}},
    {"ClockTapCheckCoreController", {&ClockWorkFinders::TapEveryClock, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

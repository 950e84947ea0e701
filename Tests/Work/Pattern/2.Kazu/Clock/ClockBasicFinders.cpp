/*
 * Finds the node to tap, right or wrong, on six clock screens by reading what the task shows. Each
 * finder holds one search that takes the task and a flag for the wanted side, and Both splits it
 * into the two functions of an AnswerFinder. A search returns null when it has no target. The
 * screen with moving hands also gets an answer function of its own, because its target has to be
 * waited for. The table at the end ties each finder to a controller's class name.
 */
#include "Tests/Work/Pattern/2.Kazu/Clock/ClockBasicFinders.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockSentence/ClockSentence1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ClockBasicFinders {

namespace {

// The clock names come from the shipped row, so the finder follows the data. Without that row no
// name counts as a clock, and the search for the right button finds nothing.
bool IsClockName(const std::string& name) {
    const WorkRow* row = WorkRows::FindShipped("clock_basic_1_1");
    if (!row) return false;
    const std::vector<std::string>& names = row->Strings("clocks");
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The numerals are compared by sprite: place 0 must show 1, and so on up to place 11 with 12. One
// numeral out of place is enough to make the dial wrong.
bool HasRightDial(const ClockWithNumberButton* button) {
    const ClockNumbers* numbers = button->Clock()->Numbers();
    const auto& renderers = numbers->HourSpriteRenderers();
    for (size_t i = 0; i < renderers.size(); ++i)
        if (renderers[i]->sprite() != numbers->NumberSpriteSetting().GetSprite(static_cast<int>(i) + 1)) return false;
    return true;
}

// Degrees about the view axis, within [0, 360).
float Turn(float degrees) {
    // fmod keeps the sign of its first argument, so -390 becomes -30 and then 330.
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
bool SameTurn(float a, float b) {
    // The shorter way round counts, with half a degree of slack. For 359.8 and 0.1 the plain
    // difference is 359.7, but the gap across zero is 0.3, so they are the same turn.
    const float d = std::fabs(Turn(a) - Turn(b));
    return std::min(d, 360.0f - d) < 0.5f;
}
float AngleZ(Platform::Node* node) { return glm::degrees(glm::eulerAngles(node->LocalRotation()).z); }

// The panel's own minute is the measure: both hands must stand where the shared hand formulas put
// them for it. One hand out of place makes the clock wrong at that moment.
bool MovesRightly(ClockBasic5::ClockPanel* panel) {
    const float minute = panel->Minute();
    return SameTurn(AngleZ(panel->LongHand()->GetNode()), ClockLongHand::GetEulerAngleZ(minute)) &&
           SameTurn(AngleZ(panel->ShortHand()->GetNode()), ClockShortHand::GetEulerAngleZ(minute));
}

// The reading the sentence asks for, "" when it names no time.
std::string SentenceAnswer(const std::string& sentence) {
    std::smatch start;
    // Group 1 is the hour and group 3 the minutes, which may be missing. The search takes the
    // first match, so the sentence has to name the time before the span of time.
    if (!std::regex_search(sentence, start, std::regex("([0-9]+)じ(([0-9]+)(ふん|ぷん))?"))) return "";
    // The span is looked for behind the first time, otherwise the minutes of that time would be
    // taken for it.
    const std::string rest = start.suffix().str();
    int total = std::stoi(start[1].str()) * 60 + (start[3].matched ? std::stoi(start[3].str()) : 0);
    std::smatch delta;
    int by = 0;
    if (std::regex_search(rest, delta, std::regex("([0-9]+)じかん"))) by = std::stoi(delta[1].str()) * 60;
    else if (std::regex_search(rest, delta, std::regex("([0-9]+)(ふん|ぷん)"))) by = std::stoi(delta[1].str());
    // Worked in minutes since 0:00, so crossing an hour needs no special case. For 3じ10ぷん and 20ぷん
    // with まえ it is 190 - 20 = 170, which is 2 hours and 50 minutes. Without まえ the span is added.
    total += rest.find("まえ") == std::string::npos ? by : -by;
    return ClockMaster::CreateByMinute(total / 60, total % 60).FullWidthText();
}

// The right and the wrong target from one search.
WorkPlayerSupport::AnswerFinder Both(std::function<Platform::Node*(Platform::Node*, bool)> find) {
    // Both functions keep their own copy of the search, since they are called long after this
    // function has returned.
    return {[find](Platform::Node* task) { return find(task, true); }, [find](Platform::Node* task) { return find(task, false); }};
}

// The first button in the order of the node tree that passes the test, or null if none does.
template <class Keep>
Platform::Node* First(Platform::Node* task, Keep keep) {
    for (auto* button : task->GetComponentsInChildren<SpriteButtonWithCheckmark>())
        if (keep(button)) return button->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder ClockAmongThings() {
    auto find = [](Platform::Node* task, bool isRight) {
        // Comparing with isRight lets one search serve both sides: for the wrong side it stops at
        // the first button that is not named as a clock.
        return First(task, [isRight](SpriteButtonWithCheckmark* button) {
            const auto* label = button->GetNode()->Find("Name")->GetComponent<Platform::TextMesh>();
            return IsClockName(label->text()) == isRight;
        });
    };
    return Both(find);
}

WorkPlayerSupport::AnswerFinder RightDial() {
    auto find = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        for (auto* button : task->GetComponentsInChildren<ClockWithNumberButton>())
            if (HasRightDial(button) == isRight) return button->GetNode();
        return nullptr;
    };
    return Both(find);
}

WorkPlayerSupport::AnswerFinder RightDrawnClock() {
    auto find = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        // Here the side is told by the node's name, not by the drawing, so the right clock's node
        // has to keep the name "Right".
        for (auto* clock : task->GetComponentsInChildren<ClockBasic3::ClockButton>())
            if ((clock->GetNode()->Name() == "Right") == isRight) return clock->GetNode();
        return nullptr;
    };
    return Both(find);
}

WorkPlayerSupport::AnswerFinder HiddenNumeral() {
    auto find = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        // 0 stands for "no numeral hidden", which cannot clash with a dial that counts from 1. In
        // that case there is no target for either side.
        int hidden = 0;
        for (auto* number : task->GetComponentsInChildren<ClockBasic4::ClockNumber>())
            if (number->IsHidden()) hidden = number->Number();
        if (hidden == 0) return nullptr;
        for (auto* button : task->GetComponentsInChildren<NumberButton>())
            if ((button->NumberText()->text() == std::to_string(hidden)) == isRight) return button->GetNode();
        return nullptr;
    };
    return Both(find);
}

WorkPlayerSupport::AnswerFinder RightlyMovingHands() {
    // A wrong mover may pass through the right places for a frame (a stuck long hand at each full
    // hour): a target only while exactly one clock stands right.
    auto find = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        Platform::Node* right = nullptr;
        Platform::Node* wrong = nullptr;
        // Sorts the panels by how they stand in this frame. If both stand right, wrong stays null
        // and the search gives nothing, even when the right one is wanted.
        for (auto* panel : task->GetComponentsInChildren<ClockBasic5::ClockPanel>()) (MovesRightly(panel) ? right : wrong) = panel->GetNode();
        return right && wrong ? (isRight ? right : wrong) : nullptr;
    };
    WorkPlayerSupport::AnswerFinder finder = Both(find);
    finder.answer = [find](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        Platform::Node* target = nullptr;
        // The search is repeated until it gives a target, which the condition stores for the tap
        // that follows. If the wait ends without one, nothing is tapped and false is returned.
        if (!player.WaitUntil([&] { return (target = find(task, isRight)) != nullptr; }, 10, "one clock moving rightly")) return false;
        Platform::UITestInput::Tap(target);
        return true;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder TimeOfTheSentence() {
    auto find = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        // The controller is looked for on the task's own node, not below it; without it or its
        // sentence text there is no target.
        const auto* sentence = task->GetComponent<ClockSentence1Controller>();
        if (!sentence || !sentence->m_sentenceText) return nullptr;
        const std::string asked = SentenceAnswer(sentence->m_sentenceText->text());
        // The reading worked out from the sentence must equal the button's Name text character for
        // character, so both have to use the same full-width form.
        for (auto* button : task->GetComponentsInChildren<ClockWithNumberButton>())
            if ((button->GetNode()->Find("Name")->GetComponent<Platform::TextMesh>()->text() == asked) == isRight) return button->GetNode();
        return nullptr;
    };
    return Both(find);
}

}  // namespace MyProject::ClockBasicFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The controllers are named by strings, so the compiler does not notice when a class is renamed;
// the entry here has to be changed along with it.
const AnswerRegistration registrations[]{
    {"ClockBasic1Controller", {&ClockBasicFinders::ClockAmongThings}},
    {"ClockBasic2Controller", {&ClockBasicFinders::RightDial}},
    {"ClockBasic3Controller", {&ClockBasicFinders::RightDrawnClock}},
    {"ClockBasic4Controller", {&ClockBasicFinders::HiddenNumeral}},
    {"ClockBasic5Controller", {&ClockBasicFinders::RightlyMovingHands}},
    {"ClockSentence1Controller", {&ClockBasicFinders::TimeOfTheSentence}},
};
}  // namespace
}  // namespace MyProject

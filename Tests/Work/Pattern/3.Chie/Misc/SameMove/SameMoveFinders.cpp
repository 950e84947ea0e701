// Answers the same-motion works by watching their pictures move.
#include "Tests/Work/Pattern/3.Chie/Misc/SameMove/SameMoveFinders.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject::SameMoveFinders {

using WorkPlayerSupport::WorkPlayer;

// Keeps the order of the children, which TapsFor relies on to match button i with motion group i.
std::vector<Platform::Node*> Buttons(Platform::Node* task) {
    std::vector<Platform::Node*> buttons;
    Platform::Node* holder = task ? task->Find("Buttons") : nullptr;
    for (int i = 0; holder && i < holder->ChildCount(); ++i)
        if (Platform::Node* child = holder->GetChild(i); child->ActiveSelf() && child->GetComponent<SpriteButtonWithCheckmark>()) buttons.push_back(child);
    return buttons;
}

// The pictures on the buttons come first; the fixed left and right pictures are looked up only if
// no button gave one. A button without a renderer adds nothing, which leaves fewer pictures than
// buttons, and TapsFor then refuses.
std::vector<Platform::Node*> Pictures(Platform::Node* task) {
    std::vector<Platform::Node*> pictures;
    for (Platform::Node* button : Buttons(task))
        if (Platform::SpriteRenderer* renderer = button->GetComponent<SpriteButtonWithCheckmark>()->SpriteRenderer()) pictures.push_back(renderer->GetNode());
    if (!pictures.empty() || !task) return pictures;
    for (const char* path : {"Left/Scale/Picture", "Right/Scale/Picture"})
        if (Platform::Node* node = task->Find(path)) pictures.push_back(node);
    return pictures;
}

namespace {

using Pose = std::tuple<long, long, long, long>;

// Rounds to whole numbers so that poses can be compared exactly despite tiny float differences.
// Adding 720 before the remainder keeps a negative angle positive: -90 becomes 270 and is stored
// as 2700.
Pose PoseOf(Platform::Node* node) {
    const glm::vec3 at = node->LocalPosition();
    const float angle = node->LocalEulerAngles().z;
    return {std::lround(at.x * 1000.0f), std::lround(at.y * 1000.0f), std::lround(std::fmod(angle + 720.0f, 360.0f) * 10.0f),
            std::lround(node->LocalScale().x * 1000.0f)};
}

// A motion has started once a picture leaves its place or angle, or shrinks after standing at full
// size: the sequence-in before it only grows the picture to full size.
struct StartWatch {
    // Kept per picture, as one may reach full size while another is still growing.
    std::vector<bool> seenFull;
    bool Started(const std::vector<Platform::Node*>& pictures) {
        seenFull.resize(pictures.size(), false);
        for (size_t i = 0; i < pictures.size(); ++i) {
            const auto [x, y, angle, scale] = PoseOf(pictures[i]);
            // A scale going 0.4, 1.0, 0.95 starts at the last value; the 0.4 alone does not count,
            // because full size had not been seen yet.
            if (x != 0 || y != 0 || angle != 0 || (seenFull[i] && scale < 999)) return true;
            if (scale >= 999) seenFull[i] = true;
        }
        return false;
    }
};

}  // namespace

// Labels each picture with the index of the first one that moved the same way: if the first and
// third match, three pictures give 0, 1, 0. The result is empty if there are no pictures or none
// starts to move.
std::vector<int> MotionGroups(WorkPlayer& player, Platform::Node* task) {
    const std::vector<Platform::Node*> pictures = Pictures(task);
    if (pictures.empty()) return {};
    StartWatch watch;
    if (!player.WaitUntil([&] { return watch.Started(pictures); }, 2000, "the pictures to move")) return {};
    std::vector<std::vector<Pose>> seen(pictures.size());
    for (int moment = 0; moment < 5; ++moment) {
        // Every picture is read before the player steps on, so all are compared at the same
        // moments.
        for (size_t i = 0; i < pictures.size(); ++i) seen[i].push_back(PoseOf(pictures[i]));
        player.Step(7);
    }
    std::vector<int> groups;
    for (size_t i = 0; i < seen.size(); ++i)
        groups.push_back(static_cast<int>(std::find(seen.begin(), seen.end(), seen[i]) - seen.begin()));
    return groups;
}

namespace {

int CountOf(const std::vector<int>& groups, int group) { return static_cast<int>(std::count(groups.begin(), groups.end(), group)); }

// Which buttons a tap answer touches: the odd one (or one of the many), the pair (or one of the rest).
std::vector<Platform::Node*> TapsFor(Platform::Node* task, const std::vector<int>& groups, int rightCount, bool isRight) {
    const std::vector<Platform::Node*> buttons = Buttons(task);
    // Also catches the empty result of MotionGroups whenever there are buttons.
    if (buttons.size() != groups.size()) return {};
    std::vector<Platform::Node*> right, wrong;
    // With a right count of 1, groups 0, 0, 2, 0 make the third button right; with 2, groups 0, 1,
    // 0, 3 make the first and third right.
    for (size_t i = 0; i < groups.size(); ++i) (CountOf(groups, groups[i]) == rightCount ? right : wrong).push_back(buttons[i]);
    // The pair work's other pictures each move alone: a right group of one there is not the pair.
    if (static_cast<int>(right.size()) != rightCount) return {};
    // With no wrong button the list holds a null instead of being empty; TapFinder turns both down
    // before tapping.
    return isRight ? right : std::vector<Platform::Node*>{wrong.empty() ? nullptr : wrong.front()};
}

// Steps a little first, so a block raised shortly after the tap is seen, then waits for it to
// lift, for at most 600 steps.
void Settle(WorkPlayer& player) {
    player.Step(3);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

WorkPlayerSupport::AnswerFinder TapFinder(int rightCount) {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [rightCount](WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::vector<Platform::Node*> taps = TapsFor(task, MotionGroups(player, task), rightCount, isRight);
        if (taps.empty() || std::count(taps.begin(), taps.end(), nullptr) > 0) return false;
        for (size_t k = 0; k < taps.size(); ++k) {
            Platform::UITestInput::Tap(taps[k]);
            // Waits between the taps of a pair and after a wrong tap, but returns at once after
            // the last right one.
            if (!isRight || k + 1 < taps.size()) Settle(player);
        }
        return true;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder OddOne() { return TapFinder(1); }
WorkPlayerSupport::AnswerFinder SamePair() { return TapFinder(2); }

WorkPlayerSupport::AnswerFinder SameOrDifferent() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::vector<int> groups = MotionGroups(player, task);
        if (groups.size() != 2) return false;
        // The first picture always has group 0, so the second has 0 only if it moved alike.
        const bool same = groups[1] == 0;
        // A wrong answer flips the choice: for equal motions it taps Different, for unequal ones
        // Same.
        Platform::Node* button = task->Find(same == isRight ? "Answers/Same" : "Answers/Different");
        if (!button) return false;
        Platform::UITestInput::Tap(button);
        if (!isRight) Settle(player);
        return true;
    };
    return finder;
}

// The odd-one and pair works share TapFinder and differ only in the count of right buttons, 1 or
// 2; the two-picture work has its own finder because it taps a word, not a picture.
const AnswerRegistration registrations[]{{"SameMove1Controller", {&OddOne}},
                                         {"SameMove2Controller", {&SameOrDifferent}},
                                         {"SameMove3Controller", {&SamePair}}};

}  // namespace
}  // namespace MyProject::SameMoveFinders

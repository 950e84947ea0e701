/*
 * Plays a stage with one simulated finger and registers that as the work player's answer. The
 * order of the targets is settled once, before the finger goes down; the finger then visits them
 * leg by leg while the caller's step function runs the frames. A target's own hit flag decides
 * when a leg is done. Rockets with stars and elephants with fruits take the same path through the
 * code, told apart only by the components found under the task.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/MoveRocket/MoveRocketFinders.h"
#include <algorithm>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/Rocket/Elephant.h"
#include "Work/Scripts/Common/Common/Component/Rocket/Fruit.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Rocket.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Star.h"

namespace MyProject::MoveRocketFinders {

namespace {

// The rocket glides at most 30 units a second: a second and a half crosses the stage.
constexpr int kFramesToReach = 240;
// One frame runs after each move, so the finger is seen travelling and does not jump to the
// target.
constexpr int kMovesPerLeg = 8;

// The rocket or the elephant.
Platform::Node* MoverOf(Platform::Node* task) {
    // The rocket is looked for first; null means the task has neither character, and callers have
    // to check for it.
    if (!task) return nullptr;
    if (auto* rocket = task->GetComponentInChildren<WisdomMoveRocket1::Rocket>()) return rocket->GetNode();
    auto* elephant = task->GetComponentInChildren<MoveRocket::Elephant>();
    return elephant ? elephant->GetNode() : nullptr;
}

glm::vec2 At(Platform::Node* node) { return glm::vec2(node->Position()); }

}  // namespace

// Targets already hit are left out, so a list taken again during play shrinks. It is empty once
// all are reached, but also when there is no character.
std::vector<Platform::Node*> TargetsInFlightOrder(Platform::Node* task) {
    std::vector<Platform::Node*> left, out;
    Platform::Node* mover = MoverOf(task);
    if (!mover) return out;
    for (auto* star : task->GetComponentsInChildren<WisdomMoveRocket1::Star>(false))
        if (!star->IsHit()) left.push_back(star->GetNode());
    for (auto* fruit : task->GetComponentsInChildren<MoveRocket::Fruit>(false))
        if (!fruit->IsHit()) left.push_back(fruit->GetNode());
    glm::vec2 from = At(mover);
    while (!left.empty()) {
        // Nearest next, not the shortest tour: from 0 with targets at 3, -2 and 4 the order is -2,
        // 3, 4.
        const auto next = std::ranges::min_element(left, {}, [&](Platform::Node* s) { return glm::distance(from, At(s)); });
        from = At(*next);
        out.push_back(*next);
        // Erased last, because erasing makes the iterator used above invalid.
        left.erase(next);
    }
    return out;
}

bool ReachEveryTarget(Platform::Node* task, const std::function<void()>& step) {
    Platform::Node* mover = MoverOf(task);
    const std::vector<Platform::Node*> targets = TargetsInFlightOrder(task);
    if (!mover || targets.empty()) return false;
    glm::vec2 finger = Platform::UITestInput::ScreenPosition(mover);
    Platform::UITestInput::Press(finger);
    step();
    for (Platform::Node* target : targets) {
        // Read before the leg: the last target reached ends the task and takes the screen down.
        const glm::vec2 to = Platform::UITestInput::ScreenPosition(target);
        // The list holds only stars and fruits, so a target without a star has a fruit.
        const auto reached = [target] {
            if (auto* s = target->GetComponent<WisdomMoveRocket1::Star>()) return s->IsHit();
            return target->GetComponent<MoveRocket::Fruit>()->IsHit();
        };
        for (int k = 1; k <= kMovesPerLeg; ++k) {
            // From 100 to 180 the finger stops at 110, 120 and so on; the eighth move lands
            // exactly on 180.
            Platform::UITestInput::MoveTo(finger + (to - finger) * (static_cast<float>(k) / kMovesPerLeg));
            step();
        }
        // The next leg starts where the finger is, even if the character still trails behind it.
        finger = to;
        const bool last = target == targets.back();
        int frames = 0;
        while (!reached() && frames++ < kFramesToReach) step();
        if (!reached()) return false;
        if (last) break;
    }
    Platform::UITestInput::Release(finger);
    step();
    return true;
}

WorkPlayerSupport::AnswerFinder EveryTargetOfTheStage() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (isRight) return ReachEveryTarget(task, [&] { player.Step(); });
        // A finger lifted where it went down moves nothing: no target is reached, and nothing is a miss.
        Platform::Node* mover = MoverOf(task);
        if (!mover) return false;
        Platform::UITestInput::Tap(mover);
        player.Step(5);
        return true;
    };
    // The tap leaves no miss to look for, so a wrong answer counts as taken at once.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::MoveRocketFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// One entry serves both characters, since MoverOf tells them apart at play time.
const AnswerRegistration registrations[]{
    {"MoveRocketCoreController", {&MoveRocketFinders::EveryTargetOfTheStage, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

#include "Tests/Work/Pattern/3.Chie/Misc/MoveRocket/MoveRocketFinders.h"
#include <algorithm>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Rocket.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Star.h"

namespace MyProject::MoveRocketFinders {

namespace {

// The rocket glides at most 30 units a second: a second and a half crosses the stage.
constexpr int kFramesToReach = 240;
constexpr int kMovesPerLeg = 8;

Platform::Node* RocketOf(Platform::Node* task) {
    auto* rocket = task ? task->GetComponentInChildren<WisdomMoveRocket1::Rocket>() : nullptr;
    return rocket ? rocket->GetNode() : nullptr;
}

glm::vec2 At(Platform::Node* node) { return glm::vec2(node->Position()); }

}  // namespace

std::vector<Platform::Node*> StarsInFlightOrder(Platform::Node* task) {
    std::vector<Platform::Node*> left, out;
    Platform::Node* rocket = RocketOf(task);
    if (!rocket) return out;
    for (auto* star : task->GetComponentsInChildren<WisdomMoveRocket1::Star>(false))
        if (!star->IsHit()) left.push_back(star->GetNode());
    glm::vec2 from = At(rocket);
    while (!left.empty()) {
        const auto next = std::ranges::min_element(left, {}, [&](Platform::Node* s) { return glm::distance(from, At(s)); });
        from = At(*next);
        out.push_back(*next);
        left.erase(next);
    }
    return out;
}

bool FlyThroughStars(Platform::Node* task, const std::function<void()>& step) {
    Platform::Node* rocket = RocketOf(task);
    const std::vector<Platform::Node*> stars = StarsInFlightOrder(task);
    if (!rocket || stars.empty()) return false;
    glm::vec2 finger = Platform::UITestInput::ScreenPosition(rocket);
    Platform::UITestInput::Press(finger);
    step();
    for (Platform::Node* star : stars) {
        // Read before the leg: the last star reached ends the task and takes the screen down.
        const glm::vec2 to = Platform::UITestInput::ScreenPosition(star);
        auto* waiting = star->GetComponent<WisdomMoveRocket1::Star>();
        for (int k = 1; k <= kMovesPerLeg; ++k) {
            Platform::UITestInput::MoveTo(finger + (to - finger) * (static_cast<float>(k) / kMovesPerLeg));
            step();
        }
        finger = to;
        const bool last = star == stars.back();
        int frames = 0;
        while (!waiting->IsHit() && frames++ < kFramesToReach) step();
        if (!waiting->IsHit()) return false;
        if (last) break;
    }
    Platform::UITestInput::Release(finger);
    step();
    return true;
}

WorkPlayerSupport::AnswerFinder StarsOfTheStage() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (isRight) return FlyThroughStars(task, [&] { player.Step(); });
        // A finger lifted where it went down flies nowhere: no star is reached, and nothing is a miss.
        Platform::Node* rocket = RocketOf(task);
        if (!rocket) return false;
        Platform::UITestInput::Tap(rocket);
        player.Step(5);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::MoveRocketFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"MoveRocketCoreController", {&MoveRocketFinders::StarsOfTheStage, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject

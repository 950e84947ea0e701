// The trace-road work answered as a child plays it: a finger on the car, slid along the road from tile
// to tile to the flag. The wrong try slides the car back onto its own tile, which is no miss.
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/TraceRoad1/TraceRoad1Controller.h"

namespace MyProject::TraceRoadWorkFinders {
namespace {

using TraceRoad::TraceRoad1::TraceRoad1Controller;

// Short moves, and a pause on every tile for the lagging car to catch up, so it never cuts a corner
// into the road's edge (where a child would have to drag it out again).
constexpr int kStepsPerTile = 24;
constexpr int kPauseFrames = 15;

WorkPlayerSupport::AnswerFinder DriveToFlag() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* screen = task ? task->GetComponentInChildren<TraceRoad1Controller>() : nullptr;
        if (!screen || screen->Roads().empty() || screen->Map().orders.size() < 2) return false;
        const Platform::Camera* camera = Platform::Camera::main();
        const auto screenOf = [camera](const glm::vec3& world) { return glm::vec2(camera->WorldToScreenPoint(world)); };
        glm::vec3 at = screen->m_draggableCar->GetNode()->Position();
        std::vector<glm::vec2> stroke{screenOf(at)};
        const auto& orders = screen->Map().orders;
        // The wrong try moves a little and comes back to the first tile.
        const std::vector<int> walk = isRight ? std::vector<int>(orders.begin() + 1, orders.end()) : std::vector<int>{orders[1], orders[0]};
        for (size_t k = 0; k < walk.size(); ++k) {
            glm::vec3 to = screen->Roads()[static_cast<size_t>(walk[k])]->GetNode()->Position();
            if (!isRight && k == 0) to = at + (to - at) * 0.3f;
            for (int i = 1; i <= kStepsPerTile; ++i) stroke.push_back(screenOf(at + (to - at) * (static_cast<float>(i) / kStepsPerTile)));
            for (int i = 0; i < kPauseFrames; ++i) stroke.push_back(stroke.back());
            at = to;
        }
        player.DrawStrokes({stroke});
        player.Step(10);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

// No try is wrong: one wrong try in a mission still clears it all correct.
const AnswerRegistration registrations[]{{"TraceRoad1Controller", {&DriveToFlag, WorkResult::AllCorrect}}};

}  // namespace
}  // namespace MyProject::TraceRoadWorkFinders

/*
 * Answers the dot-to-dot work by turning the dots still open into screen points and handing them
 * to the work player as a single stroke. The dots are collected anew on each call, so an answer
 * picks up wherever the picture stands. It returns false without drawing when there is no task,
 * camera or suitable dot. The registration at the end ties the finder to its controller by class
 * name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/ConnectTheDots/ConnectTheDotsFinders.h"

#include <algorithm>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerGroup.h"

namespace MyProject::ConnectTheDotsFinders {

namespace {

using ConnectTheDots::Marker;

// The shown dots not yet reached, in label order (the hidden source left out).
std::vector<Marker*> Unreached(Platform::Node* task) {
    std::vector<Marker*> out;
    for (Marker* marker : task->GetComponentsInChildren<Marker>(false))
        if (marker->GetNode()->ActiveInHierarchy() && !marker->IsReached()) out.push_back(marker);
    // Sorted by number because the components need not come in connecting order.
    std::sort(out.begin(), out.end(), [](const Marker* a, const Marker* b) { return a->Number() < b->Number(); });
    return out;
}

glm::vec2 OnScreen(const Marker* marker, const Platform::Camera& camera) {
    const glm::vec3 p = camera.WorldToScreenPoint(marker->Circle()->Position());
    return {p.x, p.y};
}

}  // namespace

WorkPlayerSupport::AnswerFinder JoinTheDots() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const Platform::Camera* camera = Platform::Camera::main();
        if (!task || !camera) return false;
        const std::vector<Marker*> dots = Unreached(task);
        if (dots.empty()) return false;
        std::vector<glm::vec2> stroke;
        if (isRight) {
            for (const Marker* dot : dots) stroke.push_back(OnScreen(dot, *camera));
        } else {
            if (dots.size() < 2) return false;
            // With dots 3, 4 and 5 open, dots[1] is 4. The stroke starts and ends there, so it
            // crosses no other dot on the way.
            stroke = {OnScreen(dots[1], *camera), OnScreen(dots[1], *camera)};
        }
        player.DrawStrokes({stroke});
        return true;
    };
    return finder;
}

}  // namespace MyProject::ConnectTheDotsFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"ConnectTheDotsController", {&ConnectTheDotsFinders::JoinTheDots, WorkResult::FewMistakes}},
};
}  // namespace
}  // namespace MyProject

// The connected-map work answered as a child sees it: of the two maps, the one whose tiles join up.
#include "Tests/Work/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleWorkFinders.h"
#include <algorithm>
#include <cmath>
#include <map>
#include "Platform/Core/Node.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/RoadPuzzle1/MapButton.h"

namespace MyProject::RoadPuzzleWorkFinders {

using RoadPuzzle::RoadPuzzle1::MapButton;

int LooseEnds(const MapButton& map) {
    const auto& roads = map.Roads();
    if (roads.empty()) return 0;
    // Tiles by grid place, read from where they stand: columns rightwards, rows downwards.
    float left = roads.front()->GetNode()->LocalPosition().x, top = roads.front()->GetNode()->LocalPosition().y, step = 0.0f;
    for (const auto* road : roads) {
        const glm::vec3 p = road->GetNode()->LocalPosition();
        left = std::min(left, p.x), top = std::max(top, p.y);
        const float dx = std::abs(p.x - roads.front()->GetNode()->LocalPosition().x);
        if (dx > 1e-3f && (step == 0.0f || dx < step)) step = dx;
    }
    if (step == 0.0f) step = 1.0f;
    std::map<std::pair<int, int>, RoadType> at;
    for (const auto* road : roads) {
        const glm::vec3 p = road->GetNode()->LocalPosition();
        at[{static_cast<int>(std::lround((p.x - left) / step)), static_cast<int>(std::lround((top - p.y) / step))}] = road->ShownRoadType();
    }
    int loose = 0;
    for (const auto& [cell, type] : at)
        for (const glm::ivec2 side : RoadPuzzle::Openings(type)) {
            const auto next = at.find({cell.first + side.x, cell.second + side.y});
            bool answered = false;
            if (next != at.end())
                for (const glm::ivec2 back : RoadPuzzle::Openings(next->second)) answered = answered || back == -side;
            loose += answered ? 0 : 1;
        }
    return loose;
}

std::vector<MapButton*> Maps(Platform::Node* task) {
    std::vector<MapButton*> out;
    for (auto* map : task->GetComponentsInChildren<MapButton>(false))
        if (map->GetNode()->ActiveInHierarchy()) out.push_back(map);
    std::sort(out.begin(), out.end(), [](MapButton* a, MapButton* b) { return a->GetNode()->Position().x < b->GetNode()->Position().x; });
    return out;
}

namespace {

Platform::Node* Pick(Platform::Node* task, bool isRight) {
    const auto maps = Maps(task);
    if (maps.size() != 2) return nullptr;
    const int a = LooseEnds(*maps[0]), b = LooseEnds(*maps[1]);
    if (a == b) return nullptr;
    return ((a < b) == isRight ? maps[0] : maps[1])->GetNode();
}

}  // namespace

WorkPlayerSupport::AnswerFinder ConnectedMap() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Pick(task, true); };
    finder.wrong = [](Platform::Node* task) { return Pick(task, false); };
    return finder;
}

}  // namespace MyProject::RoadPuzzleWorkFinders

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"RoadPuzzle1Controller", {&RoadPuzzleWorkFinders::ConnectedMap}},
};
}  // namespace
}  // namespace MyProject

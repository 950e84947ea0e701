/*
 * Counts the turns of the road shown on screen by walking its tiles, so that the number button
 * with that count can be found. The asked direction comes from the header's voices, the starting
 * cell and heading from the car, and the road from the active tiles, which are first placed on an
 * integer grid. The walk reads the scene rather than the map file, so it follows what a player
 * sees. A static registration ties the finder to the controller's class name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/RoadPuzzle/CarTurnWorkFinder.h"
#include <cmath>
#include <map>
#include <set>
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleComponents.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CarTurnWorkFinder {

namespace {
using Direction = NumberSelectOrder::DirectionType;

// Whether the header speaks the right-turn question.
bool AsksRight(Platform::Node* task) {
    Platform::Scene* scene = task->GetScene();
    // Right is the fallback: without a scene, or when no header holds the left-turn voice, the
    // question counts as a right-turn one.
    if (!scene) return true;
    for (Platform::Node* root : scene->GetRootNodes())
        for (WorkHeaderTitleText* header : root->GetComponentsInChildren<WorkHeaderTitleText>(true))
            for (const std::string& voice : header->VoiceFileNames())
                if (voice.find("390_work_header_2") != std::string::npos) return false;
    return true;
}

glm::ivec2 Step(Direction direction) {
    switch (direction) {
        case Direction::LEFT: return {-1, 0};
        case Direction::RIGHT: return {1, 0};
        case Direction::UP: return {0, -1};
        default: return {0, 1};
    }
}
}  // namespace

int ShownTurnCount(Platform::Node* task) { return task ? ShownTurnCount(task, AsksRight(task)) : -1; }

int ShownTurnCount(Platform::Node* task, bool right) {
    if (!task) return -1;
    auto cars = task->GetComponentsInChildren<RoadPuzzle::Car>(false);
    if (cars.empty()) return -1;
    RoadPuzzle::Car* car = cars.front();
    std::vector<RoadPuzzle::Road*> roads;
    for (RoadPuzzle::Road* road : task->GetComponentsInChildren<RoadPuzzle::Road>(false))
        if (road->GetNode()->ActiveInHierarchy()) roads.push_back(road);
    if (roads.size() < 2) return -1;
    // Tiles on a grid, rows counted downward from the car's tile.
    float spacing = 1e9f;
    // The smallest offset above 0.001 from the first tile is taken as one cell: offsets of 1.5, 3
    // and 4.5 give 1.5. This needs a tile in a row or column next to the first one's.
    for (size_t i = 1; i < roads.size(); ++i) {
        const glm::vec3 d = roads[i]->GetNode()->LocalPosition() - roads[0]->GetNode()->LocalPosition();
        for (float v : {std::abs(d.x), std::abs(d.y)})
            if (v > 1e-3f) spacing = std::min(spacing, v);
    }
    const glm::vec3 origin = car->GetNode()->LocalPosition();
    std::map<std::pair<int, int>, RoadType> tiles;
    for (RoadPuzzle::Road* road : roads) {
        const glm::vec3 p = road->GetNode()->LocalPosition() - origin;
        tiles[{static_cast<int>(std::lround(p.x / spacing)), static_cast<int>(std::lround(-p.y / spacing))}] = road->ShownRoadType();
    }
    glm::ivec2 at{0, 0}, heading = Step(car->CurrentDirection());
    int count = 0;
    std::set<std::pair<int, int>> passed{{0, 0}};
    for (;;) {
        const glm::ivec2 next = at + heading;
        auto tile = tiles.find({next.x, next.y});
        // Stopping at a cell already passed keeps a looped road from being walked forever.
        if (tile == tiles.end() || !passed.insert(tile->first).second) break;
        const auto sides = RoadPuzzle::Openings(tile->second);
        if (std::find(sides.begin(), sides.end(), -heading) == sides.end()) break;
        const glm::ivec2 out = sides[0] == -heading ? sides[1] : sides[0];
        // Rows grow downward, so heading right (1, 0) and leaving down (0, 1) gives 1, a right
        // turn; leaving up gives -1, a left turn; straight on gives 0.
        const int cross = heading.x * out.y - heading.y * out.x;
        // The goal tile runs straight on off the map, so a turn there never counts.
        const auto after = tiles.find({next.x + out.x, next.y + out.y});
        const bool goesOn = after != tiles.end() && RoadTypeExtensionMethods::IsRoad(after->second);
        if (goesOn && (right ? cross > 0 : cross < 0)) ++count;
        at = next;
        heading = out;
        if (!goesOn) break;
    }
    return count;
}

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return ShownTurnCount(task); });
}

}  // namespace MyProject::CarTurnWorkFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CarTurn1Controller", {&CarTurnWorkFinder::Finder}},
};
}  // namespace
}  // namespace MyProject

#include "Tests/Support/WorkPlayer/MazeTraceFinder.h"
#include <algorithm>
#include <deque>
#include <map>
#include <glm/vec2.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Common/Maze/MazeController.h"

namespace MyProject::WorkPlayerSupport {

namespace {
// Short moves, as a finger reports them: the cursor follows a move only within its reach.
constexpr int kStepsPerLink = 20;

MazeNode* CursorNode(const MazeController& maze) { return maze.Route.empty() ? maze.StartNode.Get() : maze.Route.back(); }

// Presses on the cursor, slides through the nodes' places and lifts at the last.
void Slide(WorkPlayer& player, const MazeController& maze, const std::vector<MazeNode*>& nodes) {
    const Platform::Camera* camera = Platform::Camera::main();
    std::vector<glm::vec2> stroke;
    glm::vec3 at = maze.Cursor->GetNode()->Position();
    stroke.push_back(glm::vec2(camera->WorldToScreenPoint(at)));
    for (MazeNode* node : nodes) {
        const glm::vec3 to = node->Position();
        for (int i = 1; i <= kStepsPerLink; ++i)
            stroke.push_back(glm::vec2(camera->WorldToScreenPoint(at + (to - at) * (static_cast<float>(i) / kStepsPerLink))));
        at = to;
    }
    player.DrawStrokes({stroke});
    player.Step(10);
}

MazeController* MazeOf(Platform::Node* task) { return task ? task->GetComponentInChildren<MazeController>() : nullptr; }
}  // namespace

std::vector<MazeNode*> RoadToGoal(const MazeController& maze) {
    MazeNode* from = CursorNode(maze);
    if (!from || !maze.GoalNode) return {};
    // Breadth first: the maze's own GetShortestPath lists every walk up to the length, which is meant
    // for the few links a finger moves and runs out of memory from far off the road in a large maze.
    std::map<MazeNode*, MazeNode*> cameFrom{{from, nullptr}};
    std::deque<MazeNode*> open{from};
    while (!open.empty() && !cameFrom.count(maze.GoalNode.Get())) {
        MazeNode* node = open.front();
        open.pop_front();
        for (MazeNode* next : node->Nexts())
            if (next && cameFrom.emplace(next, node).second) open.push_back(next);
    }
    if (!cameFrom.count(maze.GoalNode.Get())) return {};
    std::vector<MazeNode*> road;
    for (MazeNode* node = maze.GoalNode.Get(); node; node = cameFrom[node]) road.insert(road.begin(), node);
    return road;
}

MazeNode* SideWayOff(const MazeController& maze, const std::vector<MazeNode*>& road) {
    for (MazeNode* node : road) {
        if (node == maze.GoalNode.Get()) break;
        for (MazeNode* next : node->Nexts())
            if (std::find(road.begin(), road.end(), next) == road.end()) return next;
    }
    return nullptr;
}

AnswerFinder MazeTraceFinder() {
    AnswerFinder finder;
    finder.answer = [](WorkPlayer& player, Platform::Node* task, bool isRight) {
        const MazeController* maze = MazeOf(task);
        if (!maze || !maze->Cursor) return false;
        const std::vector<MazeNode*> road = RoadToGoal(*maze);
        if (road.empty()) return false;
        if (isRight) {
            Slide(player, *maze, road);
            return true;
        }
        MazeNode* side = SideWayOff(*maze, road);
        if (!side) return false;
        // Along the road up to the node the side way leaves from, then into it.
        std::vector<MazeNode*> walk;
        for (MazeNode* node : road) {
            walk.push_back(node);
            const auto nexts = node->Nexts();
            if (std::find(nexts.begin(), nexts.end(), side) != nexts.end()) break;
        }
        walk.push_back(side);
        Slide(player, *maze, walk);
        return true;
    };
    // No maze counts a dead end as a miss; the cursor waits there for the next try.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::WorkPlayerSupport

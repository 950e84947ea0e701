#include "Tests/Support/WorkPlayer/MazeTraceFinder.h"

#include <map>
#include <queue>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Maze/MazeNode.h"

namespace MyProject::WorkPlayerSupport {

namespace {

constexpr int kMovesPerLink = 8;

// The shortest chain of live links from start to goal, both ends included; empty when there is none.
std::vector<MazeNode*> Road(MazeNode* start, MazeNode* goal) {
    std::map<MazeNode*, MazeNode*> from{{start, nullptr}};
    std::queue<MazeNode*> open;
    open.push(start);
    while (!open.empty() && !from.count(goal)) {
        MazeNode* node = open.front();
        open.pop();
        for (MazeNode* next : node->Nexts())
            if (from.emplace(next, node).second) open.push(next);
    }
    std::vector<MazeNode*> road;
    if (!from.count(goal)) return road;
    for (MazeNode* node = goal; node; node = from[node]) road.insert(road.begin(), node);
    return road;
}

glm::vec2 ScreenOf(MazeNode* node) { return Platform::UITestInput::ScreenPosition(node->GetNode()); }

}  // namespace

AnswerFinder MazeTraceFinder() {
    AnswerFinder finder;
    finder.answer = [](WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* core = task ? task->GetComponentInChildren<GridMazeCoreBase>() : nullptr;
        if (!core || !core->StartNode() || !core->GoalNode()) return false;
        const std::vector<MazeNode*> road = Road(core->StartNode(), core->GoalNode());
        if (road.size() < 2) return false;
        glm::vec2 at = ScreenOf(road.front());
        Platform::UITestInput::Press(at);
        player.Step(2);
        std::vector<glm::vec2> targets;
        if (isRight) {
            for (size_t k = 1; k < road.size(); ++k) targets.push_back(ScreenOf(road[k]));
        } else {
            // Off the road: straight down from the start arrow, left of the first column.
            targets.push_back(at + glm::vec2(0, -120));
        }
        for (const glm::vec2 to : targets) {
            const glm::vec2 from = at;
            for (int i = 1; i <= kMovesPerLink; ++i) {
                at = from + (to - from) * (static_cast<float>(i) / kMovesPerLink);
                Platform::UITestInput::MoveTo(at);
                player.Step(2);
            }
        }
        Platform::UITestInput::Release(at);
        player.Step(3);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return !TapBlocker::IsBlock(); };
    return finder;
}

}  // namespace MyProject::WorkPlayerSupport

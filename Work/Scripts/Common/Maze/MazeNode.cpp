/*
 * Answers the geometric and graph questions of a maze from the point of view of one node. Distance
 * queries build up from one link, to the links around a node, to the links within reach. Walk
 * queries list walks recursively and pick a short one. The counts written by UpdateStepToNext must
 * exist before IsNearFromStartThan gives a useful order.
 */
#include "Work/Scripts/Common/Maze/MazeNode.h"

#include <algorithm>
#include <limits>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MazeNode, MazeNode);

glm::vec3 MazeNode::Position() const { return transform()->Position(); }

std::vector<MazeNode*> MazeNode::Nexts() const {
    std::vector<MazeNode*> out;
    for (const auto& next : NextNodes) {
        if (MazeNode* node = next.Get()) out.push_back(node);
    }
    return out;
}

// A node is counted as soon as it is found, so one linked from two nodes of the same layer enters
// the next layer once.
std::vector<MazeNode*> MazeNode::UpdateStepToNext() {
    std::vector<MazeNode*> layer;
    for (MazeNode* next : Nexts()) {
        if (next->fromStart >= 0) continue;
        next->fromStart = fromStart + 1;
        layer.push_back(next);
    }
    return layer;
}

// Includes this node itself, but gives an empty list below 1. Links run both ways, so deeper calls
// come back to nodes already listed, and the merge drops those.
std::vector<MazeNode*> MazeNode::GetReachableNodes(int moveCount) const {
    if (moveCount < 1) return {};
    std::vector<MazeNode*> nodes{Self()};
    if (moveCount == 1) {
        const auto nexts = Nexts();
        nodes.insert(nodes.end(), nexts.begin(), nexts.end());
        return nodes;
    }
    for (MazeNode* next : Nexts()) {
        for (MazeNode* node : next->GetReachableNodes(moveCount - 1)) {
            if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
        }
    }
    return nodes;
}

// Tests ten samples, so the result is exact to a tenth of the link. For a link from (0,0) to
// (10,0) and a position of (3.4,1), the sample at 3 wins over the one at 4, giving progress 0.3.
MazeLinkPoint MazeNode::GetNearestProgress(const MazeNode* node, const glm::vec3& position) const {
    MazeLinkPoint best{0, std::numeric_limits<float>::max(), position};
    if (!node) return best;
    const glm::vec3 from = Position();
    const glm::vec3 to = node->Position();
    // The node's own place is its own candidate; the link starts one sample away from it.
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        const glm::vec3 point = from + t * (to - from);
        const float distance = glm::distance(point, position);
        if (distance < best.distance) best = {t, distance, point};
    }
    return best;
}

MazeNodeAnswer MazeNode::GetNearestNodeAndProgress(const glm::vec3& position) const {
    MazeNodeAnswer best{nullptr, 0, glm::distance(Position(), position), position};
    for (MazeNode* next : Nexts()) {
        const MazeLinkPoint link = GetNearestProgress(next, position);
        if (link.distance < best.distance) best = {next, link.progress, link.distance, link.point};
    }
    return best;
}

// Nodes up to moveCount - 1 links away are asked for their own links, so 3 covers links up to the
// third. Answers leading back to this node are dropped because a walk to this node is just [this],
// which would send the cursor to the node instead of the point.
MazeReachAnswer MazeNode::GetReachableNearestNodeAndProgress(int moveCount, const glm::vec3& position) const {
    std::vector<MazeReachAnswer> answers;
    for (MazeNode* node : GetReachableNodes(moveCount - 1)) {
        const MazeNodeAnswer answer = node->GetNearestNodeAndProgress(position);
        // That link is covered from this node's side, with the progress measured from here.
        if (answer.nextNode == this) continue;
        answers.push_back({node, answer.nextNode, answer.progress, answer.distance, answer.point});
    }
    if (answers.empty()) return {Self(), nullptr, 0, glm::distance(Position(), position), position};
    return *std::min_element(answers.begin(), answers.end(), [](const MazeReachAnswer& a, const MazeReachAnswer& b) { return a.distance < b.distance; });
}

// Walks may turn back: for A linked only with B, two moves give A, A B and A B A. The number grows
// quickly, with three links per node and three moves already giving 40 walks, so keep moveCount
// small.
std::vector<std::vector<MazeNode*>> MazeNode::GetPaths(int moveCount) const {
    std::vector<std::vector<MazeNode*>> paths{{Self()}};
    if (moveCount <= 0) return paths;
    for (MazeNode* next : Nexts()) {
        for (auto& walk : next->GetPaths(moveCount - 1)) {
            walk.insert(walk.begin(), Self());
            paths.push_back(std::move(walk));
        }
    }
    return paths;
}

// Raising the limit one link at a time makes the first hit a shortest one. A null target gives
// [this], which the cursor reads as returning to its current node.
std::vector<MazeNode*> MazeNode::GetShortestPath(const MazeNode* targetNode, int maxMoveCount) const {
    if (targetNode) {
        for (int m = 0; m <= maxMoveCount; ++m) {
            for (auto& walk : GetPaths(m)) {
                if (walk.back() == targetNode) return std::move(walk);
            }
        }
    }
    return {Self()};
}

// A strict order, so of two linked nodes at most one is nearer and a turned link is not turned
// back. With equal counts, number 4 comes before number 7.
bool MazeNode::IsNearFromStartThan(const MazeNode& node) const {
    return fromStart < node.fromStart || (fromStart == node.fromStart && number < node.number);
}

}  // namespace MyProject

#pragma once
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class MazeNode;

// Nearest point on one link: fraction along it, distance to the query, the point.
struct MazeLinkPoint {
    float progress = 0;
    float distance = 0;
    glm::vec3 point{};
};

// Nearest point around one node; nextNode null when it is the node itself.
struct MazeNodeAnswer {
    MazeNode* nextNode = nullptr;
    float progress = 0;
    float distance = 0;
    glm::vec3 point{};
};

// Nearest point within reach: at progress along the link from node to nextNode (null: node itself).
struct MazeReachAnswer {
    MazeNode* node = nullptr;
    MazeNode* nextNode = nullptr;
    float progress = 0;
    float distance = 0;
    glm::vec3 point{};
};

// One place of a traceable maze, at its node's world position, with the links leaving it. Every
// builder links both ways. The lists it returns are built fresh and hold live nodes only.
class MazeNode final : public Platform::Component {
public:
    std::vector<Platform::Ref<MazeNode>> NextNodes;
    std::string Label;  // for the editor; the maze never reads it
    int fromStart = -1;  // links from the start; -1 until counted and when unreachable
    int number = 0;      // place in the controller's list; breaks ties of fromStart
    Platform::Ref<Platform::Node> AnimationObject;  // shakes when this must-pass node was missed

    glm::vec3 Position() const;
    // The live nodes of NextNodes, in order, repeats kept.
    std::vector<MazeNode*> Nexts() const;

    // One breadth-first layer: the next nodes not yet counted get this node's count + 1.
    std::vector<MazeNode*> UpdateStepToNext();
    std::vector<MazeNode*> GetReachableNodes(int moveCount) const;
    MazeLinkPoint GetNearestProgress(const MazeNode* node, const glm::vec3& position) const;
    MazeNodeAnswer GetNearestNodeAndProgress(const glm::vec3& position) const;
    MazeReachAnswer GetReachableNearestNodeAndProgress(int moveCount, const glm::vec3& position) const;
    // Every walk of at most moveCount links, depth first, each before its extensions.
    std::vector<std::vector<MazeNode*>> GetPaths(int moveCount) const;
    // A walk with the fewest links to targetNode, starting with this node; [this] when none is found.
    std::vector<MazeNode*> GetShortestPath(const MazeNode* targetNode, int maxMoveCount) const;
    bool IsNearFromStartThan(const MazeNode& node) const;

private:
    MazeNode* Self() const { return const_cast<MazeNode*>(this); }
    PLATFORM_FIELDS(MazeNode, NextNodes, Label, AnimationObject)
};

}  // namespace MyProject

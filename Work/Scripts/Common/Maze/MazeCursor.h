#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Maze/MazeNode.h"

namespace MyProject {

// The dragged cursor of a maze: stands on CurrentNode, or at Progress along the link to NextNode.
// After every step the link is turned so that CurrentNode is the end nearer the start, so one point
// has one representation.
class MazeCursor final : public Platform::Component {
public:
    Platform::Ref<MazeNode> CurrentNode;
    Platform::Ref<MazeNode> NextNode;
    float Progress = 0;
    float ScaleRate = 0.9f;  // the held cursor shrinks

    void Start() override;

    glm::vec3 CurrentPosition() const;
    glm::vec3 UpdatePosition();
    void SetTouching(bool isTouching);
    bool IsTouching() const { return _isTouching; }
    // Moves at most move world units toward nearest along path (a walk from CurrentNode); returns the
    // nodes arrived at, in order.
    std::vector<MazeNode*> SmoothMoveToNearest(const MazeReachAnswer& nearest, const std::vector<MazeNode*>& path, float move);
    static std::vector<MazeNode*> RemoveConsecutivePassedNode(const std::vector<MazeNode*>& passedNode);
    static glm::vec3 CalcNearestPosition(const MazeNode* node, const MazeNode* nextNode, float progress, float distance);

private:
    std::vector<MazeNode*> Move(const MazeReachAnswer& nearest, const std::vector<MazeNode*>& path, float move, int depth);
    std::vector<MazeNode*> Finish(std::vector<MazeNode*> passed);
    float LinkLength() const;

    glm::vec3 _originalScale{1, 1, 1};
    bool _isTouching = false;
    PLATFORM_FIELDS(MazeCursor, CurrentNode, NextNode, Progress, ScaleRate)
};

}  // namespace MyProject

#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Maze/MazeCursor.h"
#include "Work/Scripts/Common/Maze/MazeNode.h"

namespace Platform {
class Camera;
}
namespace Sorvel {
class SingleTouchEvent;
}

namespace MyProject {

class WorkArea;

// The root of a traceable maze: follows one finger, moves the cursor toward it along the links,
// keeps and draws the route, and calls OnGoal once the route ends at the goal through every
// must-pass node. Builders link their nodes and set the actions while it is disabled, then enable it.
class MazeController final : public Platform::Component {
public:
    std::vector<Platform::Ref<MazeNode>> MazeNodes;
    Platform::Ref<MazeNode> StartNode;
    Platform::Ref<MazeNode> GoalNode;
    Platform::Ref<MazeCursor> Cursor;
    std::vector<MazeNode*> Route;
    std::vector<Platform::Ref<MazeNode>> MustPassNodes;
    Platform::Ref<Platform::LineRenderer> LineRenderer;
    Platform::Ref<Platform::LineRenderer> LineRenderer2;  // optional outline or shadow
    std::function<void()> OnGoal;  // once, then cleared
    std::function<void()> OnMove;  // on every touch start and move report
    float sourceDistanceThreshold = 4;  // a finger nearer than this to the cursor holds it
    float targetDistanceThreshold = 2;  // the nearest link point must be nearer than this to move

    // The single-touch component on this node, added when missing.
    Sorvel::SingleTouchEvent& SingleTouchEvent();
    void SetWorkArea(const WorkArea* workArea);
    void SetWorkArea(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea);

    void Start() override;
    void OnDestroy() override;

    void OnMoved(glm::vec2 screenPoint);
    void OnEnded(glm::vec2 screenPoint);
    void CalcStepFromStart();
    void CheckGoal();
    void MoveToGoal();
    bool IsPassAllMustPassNodes() const;
    void ShowNotPassedNodesAnimation();
    void Goal();
    void UpdateLineRenderer();
    bool IsGoal() const { return _isGoal; }
    bool IsAnimating() const { return _animating; }

    // Cuts the walk before any entry into the route other than back along it; changes path in place.
    static std::vector<MazeNode*>& RemoveRepassNode(std::vector<MazeNode*>& path, const std::vector<MazeNode*>& route);
    static std::vector<MazeNode*> RemoveConsecutiveRoute(const std::vector<MazeNode*>& route);
    // Drops the route's tail the cursor has walked back over; changes route in place.
    static std::vector<MazeNode*>& RemoveBackedRoute(std::vector<MazeNode*>& route, const MazeCursor& cursor, int moveCount);

private:
    Platform::Task<void> ShowNotPassedNodesAnimationAsync();

    bool _isGoal = false;
    bool _animating = false;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEventCache;
    uint64_t m_movedId = 0;
    uint64_t m_startedId = 0;
    uint64_t m_endedId = 0;
    PLATFORM_FIELDS(MazeController, StartNode, GoalNode, Cursor, MustPassNodes, LineRenderer, LineRenderer2, sourceDistanceThreshold,
                    targetDistanceThreshold)
};

}  // namespace MyProject

/*
 * Turns one finger's touch reports into a route through a graph of nodes and decides when that
 * route finishes the maze. Start hooks up the touch handlers, numbers the nodes and counts their
 * links from the start, which the cursor relies on once it moves. A move report then goes through
 * a fixed order: find the nearest link point, plan and trim a walk, move the cursor, tidy Route,
 * redraw, check the goal. Route is the shared state that the trimming, the drawn line and the goal
 * check all read.
 */
#include "Work/Scripts/Common/Maze/MazeController.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MazeController, MazeController);

namespace {
constexpr int kMoveCount = 3;
// Serves as the rate per second and also as the lowest speed in units per second, so the floor
// takes over below a gap of 1. A gap of 2 gives speed 30; a gap of 0.5 gives 15, not 7.5.
constexpr float kFollowRate = 15;
constexpr int kWarningMilliseconds = 2000;

bool Contains(const std::vector<MazeNode*>& list, const MazeNode* node) { return std::find(list.begin(), list.end(), node) != list.end(); }
}  // namespace

// Created on demand because SetWorkArea may run before Start, and both must reach the same
// component.
Sorvel::SingleTouchEvent& MazeController::SingleTouchEvent() {
    if (auto* cached = m_singleTouchEventCache.Get()) return *cached;
    auto* touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>();
    if (!touch) touch = GetNode()->AddComponent<Sorvel::SingleTouchEvent>();
    m_singleTouchEventCache = touch;
    return *touch;
}

void MazeController::SetWorkArea(const WorkArea* workArea) { Sorvel::SingleTouchEventExtensionMethods::SetData(SingleTouchEvent(), workArea); }

void MazeController::SetWorkArea(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea) {
    SingleTouchEvent().SetData(workCamera, std::move(getWorkArea));
}

void MazeController::Start() {
    Sorvel::SingleTouchEvent& touch = SingleTouchEvent();
    m_startedId = touch.OnStarted().Subscribe([this](glm::vec2 p) { OnMoved(p); });
    m_movedId = touch.OnMoved().Subscribe([this](glm::vec2 p) { OnMoved(p); });
    m_endedId = touch.OnEnded().Subscribe([this](glm::vec2 p) { OnEnded(p); });
    // A finger that leaves the work area counts as lifted.
    touch.SetDefaultState(Sorvel::SingleTouchEvent::State::ENDED);

    MazeNodes.clear();
    for (MazeNode* node : GetNode()->GetComponentsInChildren<MazeNode>()) {
        node->number = static_cast<int>(MazeNodes.size());
        MazeNodes.emplace_back(node);
    }
    Cursor->CurrentNode = StartNode;
    Cursor->NextNode = nullptr;
    Cursor->Progress = 0;
    Cursor->UpdatePosition();
    Route.push_back(StartNode.Get());
    CalcStepFromStart();
}

void MazeController::OnDestroy() {
    // Reads the cache directly, since SingleTouchEvent() could add a component during teardown.
    if (auto* touch = m_singleTouchEventCache.Get()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
        touch->OnEnded().Unsubscribe(m_endedId);
    }
}

// Goes breadth first, so the first count a node gets is its lowest. Nodes already counted are
// skipped, so a second call keeps the old counts unless they are set back to -1 first.
void MazeController::CalcStepFromStart() {
    StartNode->fromStart = 0;
    std::vector<MazeNode*> layer{StartNode.Get()};
    while (!layer.empty()) {
        std::vector<MazeNode*> nextLayer;
        for (MazeNode* node : layer) {
            for (MazeNode* next : node->UpdateStepToNext()) nextLayer.push_back(next);
        }
        layer = std::move(nextLayer);
    }
}

void MazeController::OnMoved(glm::vec2 screenPoint) {
    if (OnMove) OnMove();
    if (_isGoal) return;
    MazeCursor& cursor = *Cursor;
    Platform::Camera* camera = Platform::Camera::main();
    if (!camera) return;
    glm::vec3 finger = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    finger.z = 0;
    glm::vec3 at = cursor.transform()->Position();
    at.z = 0;
    if (glm::distance(at, finger) < sourceDistanceThreshold) {
        cursor.SetTouching(true);
        // The search follows links out from CurrentNode, so the finger cannot pull the cursor over
        // to a passage that is close in space but more than three links away.
        const MazeReachAnswer nearest = cursor.CurrentNode->GetReachableNearestNodeAndProgress(kMoveCount, finger);
        if (nearest.distance < targetDistanceThreshold) {
            // Closes the gap by a fixed share of it each frame, and by at least a fixed speed.
            const float speed = std::max(glm::distance(cursor.CurrentPosition(), nearest.point) * kFollowRate, kFollowRate);
            const float move = speed * Platform::Time::deltaTime();
            std::vector<MazeNode*> path = cursor.CurrentNode->GetShortestPath(nearest.nextNode, kMoveCount);
            // If the walk is cut, the cursor heads for the last node kept and stops there,
            // although nearest still names the farther target.
            RemoveRepassNode(path, Route);
            const std::vector<MazeNode*> passed = cursor.SmoothMoveToNearest(nearest, path, move);
            Route.insert(Route.end(), passed.begin(), passed.end());
            // Must come before RemoveBackedRoute, whose window is short: in A B C B B it would
            // match just the doubled B and keep the detour, while A B C B shrinks to A B.
            Route = RemoveConsecutiveRoute(Route);
            RemoveBackedRoute(Route, cursor, kMoveCount);
            UpdateLineRenderer();
        }
    } else {
        cursor.SetTouching(false);
    }
    CheckGoal();
}

void MazeController::OnEnded(glm::vec2 /*screenPoint*/) {
    Cursor->SetTouching(false);
    if (_isGoal) return;
    // Letting go anywhere on a link into the goal completes the way.
    if (!Route.empty() && Cursor->NextNode.Get() == GoalNode.Get() && Cursor->Progress > 0) {
        MoveToGoal();
        UpdateLineRenderer();
    }
    CheckGoal();
}

void MazeController::MoveToGoal() {
    Cursor->CurrentNode = GoalNode;
    Cursor->NextNode = nullptr;
    Cursor->Progress = 0;
    Cursor->UpdatePosition();
    Route.push_back(GoalNode.Get());
}

// Runs again on later reports while the route still ends at the goal, so two flags hold back
// repeats: _isGoal lets Goal run once, and _animating keeps a warning from restarting while it
// plays. Once that is over, the next report there warns again.
void MazeController::CheckGoal() {
    if (Route.empty() || Route.back() != GoalNode.Get()) return;
    if (IsPassAllMustPassNodes()) {
        if (!_isGoal) {
            _isGoal = true;
            Goal();
        }
    } else if (!_animating) {
        ShowNotPassedNodesAnimation();
    }
}

// An empty list passes at once. Order does not matter, but a node the cursor has backed out of is
// gone from Route and has to be passed again.
bool MazeController::IsPassAllMustPassNodes() const {
    return std::all_of(MustPassNodes.begin(), MustPassNodes.end(), [this](const Platform::Ref<MazeNode>& node) { return Contains(Route, node.Get()); });
}

void MazeController::ShowNotPassedNodesAnimation() { ShowNotPassedNodesAnimationAsync().Forget(); }

Platform::Task<void> MazeController::ShowNotPassedNodesAnimationAsync() {
    _animating = true;
    SeTypeExtensionMethods::Play(AudioSeam::SeType::IN_CORRECT);
    for (const auto& ref : MustPassNodes) {
        MazeNode* node = ref.Get();
        if (!node || Contains(Route, node)) continue;
        if (Platform::Node* picture = node->AnimationObject.Get()) {
            if (auto* tween = picture->GetComponent<TweenSpriteCorrect>()) tween->PlayIncorrect();
        }
    }
    co_await Platform::Delay(kWarningMilliseconds, GetNode()->DestroyToken());
    _animating = false;
}

void MazeController::Goal() {
    if (!OnGoal) return;
    // Cleared before it runs, so an action that reaches the goal check again cannot run twice.
    auto onGoal = std::move(OnGoal);
    OnGoal = nullptr;
    onGoal();
}

void MazeController::UpdateLineRenderer() {
    std::vector<glm::vec3> points;
    for (MazeNode* node : Route) points.push_back(node->transform()->LocalPosition());
    if (Cursor->Progress > 0) points.push_back(Cursor->transform()->LocalPosition());
    for (auto* line : {LineRenderer.Get(), LineRenderer2.Get()}) {
        if (!line) continue;
        line->SetPositionCount(static_cast<int>(points.size()));
        line->SetPositions(points);
    }
}

// With route A B C D and the cursor on D, the walk D C B stays whole because it retraces the
// route; if D also links to A, the walk D A E is cut to D. The test starts at index 1, so the
// cursor's own node always remains.
std::vector<MazeNode*>& MazeController::RemoveRepassNode(std::vector<MazeNode*>& path, const std::vector<MazeNode*>& route) {
    for (size_t i = 1; i < path.size(); ++i) {
        MazeNode* prev = path[i - 1];
        auto at = std::find(route.begin(), route.end(), path[i]);
        // The route's last node is exempt: once a link has been turned, CurrentNode can be its far
        // end, and the way back to the last route node must stay open.
        if (at == route.end() || at + 1 == route.end()) continue;
        // Entering a route node is allowed only back along the route, from the node that followed it.
        if (*(at + 1) == prev) continue;
        path.erase(path.begin() + static_cast<std::ptrdiff_t>(i), path.end());
        break;
    }
    return path;
}

std::vector<MazeNode*> MazeController::RemoveConsecutiveRoute(const std::vector<MazeNode*>& route) {
    return MazeCursor::RemoveConsecutivePassedNode(route);
}

std::vector<MazeNode*>& MazeController::RemoveBackedRoute(std::vector<MazeNode*>& route, const MazeCursor& cursor, int moveCount) {
    if (route.size() <= 1) return route;
    const int count = static_cast<int>(route.size());
    MazeNode* last = route.back();
    // The oldest match wins, which removes the longest loop in the window. With moveCount 3, the
    // two entries before the last are compared: in A B C B the final B matches index 1, leaving A
    // B.
    for (int i = std::max(0, count - moveCount); i <= count - 2; ++i) {
        if (route[static_cast<size_t>(i)] == last) {
            route.erase(route.begin() + i + 1, route.end());
            break;
        }
    }
    if (route.size() >= 2) {
        MazeNode* a = route[route.size() - 2];
        MazeNode* b = route.back();
        // Both orders are tested because UpdatePosition may have turned the link. Backing off from
        // B toward A makes route A B into A, and the line then ends at the cursor.
        MazeNode* current = cursor.CurrentNode.Get();
        MazeNode* next = cursor.NextNode.Get();
        // The cursor turned back from the last node and stands between the two, short of it.
        if (next && ((a == current && b == next) || (a == next && b == current))) route.pop_back();
    }
    return route;
}

}  // namespace MyProject

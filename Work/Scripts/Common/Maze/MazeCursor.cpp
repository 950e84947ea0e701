/*
 * Moves a marker along the links of a walk by a limited distance and reports the nodes it arrives
 * at. SmoothMoveToNearest hands the distance to Move, which spends it link by link, calling itself
 * with what is left. A call that goes no deeper ends in Finish, which drops consecutive repeats,
 * turns the link if needed and places the transform. CurrentNode, NextNode and Progress are the
 * real state; the transform follows them.
 */
#include "Work/Scripts/Common/Maze/MazeCursor.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MazeCursor, MazeCursor);

namespace {
// Nodes laid on one spot would let a step arrive at them for ever without using up its distance.
constexpr int kMaxArrivalsPerStep = 64;
}  // namespace

void MazeCursor::Start() { _originalScale = transform()->LocalScale(); }

glm::vec3 MazeCursor::CurrentPosition() const {
    return CalcNearestPosition(CurrentNode.Get(), NextNode.Get(), Progress, 0);
}

glm::vec3 MazeCursor::CalcNearestPosition(const MazeNode* node, const MazeNode* nextNode, float progress, float /*distance*/) {
    if (!nextNode) return node->Position();
    const glm::vec3 from = node->Position();
    return from + glm::clamp(progress, 0.0f, 1.0f) * (nextNode->Position() - from);
}

// Turning swaps the ends and mirrors Progress, so the point itself does not move: 0.3 of the way
// from a node with count 3 to one with count 2 becomes 0.7 of the way from the second to the
// first.
glm::vec3 MazeCursor::UpdatePosition() {
    MazeNode* current = CurrentNode.Get();
    if (MazeNode* next = NextNode.Get(); next && next->IsNearFromStartThan(*current)) {
        CurrentNode = next;
        NextNode = current;
        Progress = 1 - Progress;
    }
    transform()->SetPosition(CurrentPosition());
    return transform()->Position();
}

void MazeCursor::SetTouching(bool isTouching) {
    if (isTouching == _isTouching) return;
    _isTouching = isTouching;
    // Scales from the stored original rather than the current scale, so repeated grabs do not
    // shrink the cursor further.
    transform()->SetLocalScale(isTouching ? _originalScale * ScaleRate : _originalScale);
}

float MazeCursor::LinkLength() const {
    // A link of no length is crossed in one step.
    const float length = glm::distance(CurrentNode->Position(), NextNode->Position());
    return std::max(length, 1e-6f);
}

std::vector<MazeNode*> MazeCursor::SmoothMoveToNearest(const MazeReachAnswer& nearest, const std::vector<MazeNode*>& path, float move) {
    return Move(nearest, path, move, 0);
}

// Example with links of length 1: the cursor is halfway from A to B, the target halfway from B to
// C, and move is 0.8. Reaching B costs 0.5, the remaining 0.3 leaves Progress at 0.3 on the link
// to C, and B is returned.
std::vector<MazeNode*> MazeCursor::Move(const MazeReachAnswer& nearest, const std::vector<MazeNode*>& path, float move, int depth) {
    std::vector<MazeNode*> passed;
    MazeNode* current = CurrentNode.Get();
    MazeNode* next = nullptr;
    if (auto it = std::find(path.begin(), path.end(), current); it != path.end() && it + 1 != path.end()) next = *(it + 1);
    // Carries the unspent distance into the next link. Finish runs in the innermost call, so the
    // link is not turned until the whole step is over and the nodes stay in the order of path.
    auto goOn = [&](float rest) {
        if (depth >= kMaxArrivalsPerStep) return Finish(std::move(passed));
        std::vector<MazeNode*> more = Move(nearest, path, rest, depth + 1);
        passed.insert(passed.end(), more.begin(), more.end());
        return passed;
    };

    // Going forward needs the cursor to be on the link to next already, or on the node itself.
    // Halfway to B with a walk leading to C, it must first return to CurrentNode, which the code
    // below this block does.
    if (next && (NextNode.Get() == next || Progress == 0 || !NextNode.Get())) {
        NextNode = next;
        if (current == nearest.node && next == nearest.nextNode) {
            // The target lies on the cursor's own link.
            const float r = glm::distance(CurrentPosition(), nearest.point);
            if (move < r) {
                const float shift = move / LinkLength();
                Progress += nearest.progress > Progress ? shift : -shift;
            } else if (nearest.progress < 1) {
                Progress = nearest.progress;
                if (nearest.progress == 0) {
                    passed.push_back(current);
                    NextNode = nullptr;
                }
            } else {
                // Progress 1 is stored as standing on the next node, so the arrival is reported
                // and the following step can choose any link from there.
                CurrentNode = next;
                NextNode = nullptr;
                Progress = 0;
                passed.push_back(next);
            }
            return Finish(std::move(passed));
        }
        const float r = glm::distance(next->Position(), CurrentPosition());
        if (move >= r) {
            CurrentNode = next;
            NextNode = nullptr;
            Progress = 0;
            passed.push_back(next);
            return goOn(move - r);
        }
        Progress += move / LinkLength();
        return Finish(std::move(passed));
    }

    // No way on along the walk from inside this link: back to CurrentNode first.
    const float r = glm::distance(current->Position(), CurrentPosition());
    // A cursor already on the node has r = 0 and reports that node again; the controller's removal
    // of consecutive repeats absorbs it.
    if (move >= r) {
        NextNode = nullptr;
        Progress = 0;
        passed.push_back(current);
        if (next) return goOn(move - r);
        return Finish(std::move(passed));
    }
    if (NextNode.Get()) Progress -= move / LinkLength();
    return Finish(std::move(passed));
}

std::vector<MazeNode*> MazeCursor::Finish(std::vector<MazeNode*> passed) {
    passed = RemoveConsecutivePassedNode(passed);
    UpdatePosition();
    return passed;
}

std::vector<MazeNode*> MazeCursor::RemoveConsecutivePassedNode(const std::vector<MazeNode*>& passedNode) {
    if (passedNode.empty()) return passedNode;
    std::vector<MazeNode*> out{passedNode.front()};
    for (MazeNode* node : passedNode) {
        if (node != out.back()) out.push_back(node);
    }
    return out;
}

}  // namespace MyProject

#pragma once
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the block puzzle (Work/BlockPuzzle1), from the screen: the frame is the
// shown slots without a marker over them, the shapes are where each block's squares stand, and a
// search lays the shapes, as shown, on the frame. Right drags each block there; wrong drops the first
// block beside the board, which glides home and is no miss, and waits until it is back. On the turning
// work (a RotateButton under Board) the shapes may be laid turned: the blocks that need no turn go
// first, then the button is pressed and those needing one go, and so on.
namespace MyProject::BlockPuzzleWorkFinder {

struct Move {
    Platform::Node* piece = nullptr;  // a square of the block, where the finger goes down
    glm::vec2 to{0.0f};                // the world point the block's origin must be released at
    int turns = 0;                     // quarter turns clockwise the block needs first
};
// Empty when the shown blocks cannot fill the frame. Sorted by turns.
std::vector<Move> Solution(Platform::Node* task);
// The turn button of the turning work, else nullptr.
Platform::Node* RotateButton(Platform::Node* task);

// The screen point of a world point, through the main camera.
glm::vec2 ScreenOf(glm::vec2 world);
// Presses on the piece, moves the finger to the world point in a few frames and lifts it.
void DragBlock(const Move& move);

// One answer on the task, the frames passed through step.
bool Answer(Platform::Node* task, bool isRight, const std::function<void(int)>& step);
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::BlockPuzzleWorkFinder

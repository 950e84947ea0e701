#pragma once
#include <utility>
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// Answers for the triangle-tile works, read off the boards on screen.
namespace MyProject::NumberTriangleFinders {

// The triangles of the shape drawn by the board at path (its hidden triangles, counted before any is laid out).
int TrianglesOn(Platform::Node* task, const char* boardPath);

// The number button telling the board's triangle count.
WorkPlayerSupport::AnswerFinder CountTriangles();
// The board with more triangles; wrong: the other.
WorkPlayerSupport::AnswerFinder TapMoreTriangles();
// Same when both boards hold as many triangles, else different.
WorkPlayerSupport::AnswerFinder SameOrDifferent();
// Every cell of the puzzle's frame filled, the loose pieces turned to each cell's orientation in turn;
// wrong: a loose piece on a cell of another orientation (turned first when every triangle cell has the
// pieces' own, or a full square's second half of the same orientation as its first).
WorkPlayerSupport::AnswerFinder FillFrame();
// The touches FillFrame makes, in order: (rotate button, nullptr) for a turn, else (piece, target).
std::vector<std::pair<Platform::Node*, Platform::Node*>> PuzzleTouches(Platform::Node* task, bool isRight);

}  // namespace MyProject::NumberTriangleFinders

#pragma once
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

}  // namespace MyProject::NumberTriangleFinders

#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageLineData.h"

namespace Platform {
class Node;
}

// The point-drawing works answered as a child draws: the model's lines, read off the screen, drawn
// from dot to dot; for a miss one line between neighbouring dots that the model lacks.
namespace MyProject::DrawPointWorks {

// The model's lines as grid points of the grid's dots (the model and the grid share their positions).
std::vector<DrawPoint::DrawPointStageLineData> ShownFigure(Platform::Node* task);
// The grid's dot node standing on the grid point, or nullptr.
Platform::Node* DotAt(Platform::Node* task, glm::ivec2 point);

WorkPlayerSupport::AnswerFinder Copy();
// Both models' lines, a line they share drawn once: drawn again after the last new line it would fall
// on the next task.
WorkPlayerSupport::AnswerFinder Overlap();

}  // namespace MyProject::DrawPointWorks

#pragma once
#include <vector>
#include <glm/vec2.hpp>

namespace Platform {
class Node;
}

namespace MyProject::DrawPoint {

class DrawPointAnswer;
class DrawPointDot;
class DrawPointLine;
class DrawPointStageData;

// The steps every point-drawing work takes the same way.
namespace DrawPointTask {

// 0, or a quarter turn at random when the stage asks for one (degrees).
float Angle(const DrawPointStageData& stage);
// One copy of the inactive dot per grid point at its position, copy i on point (i mod Width, i div Width),
// under the source's parent, which takes the angle about z.
std::vector<DrawPointDot*> PlaceDots(DrawPointDot* source, Platform::Node* parent, const DrawPointStageData& stage,
                                     const std::vector<glm::vec2>& positions, float angle);
// A right line: its pieces leave the answer, the line joins the drawn ones, and one drawn again the same
// way goes.
void TakeRightLine(DrawPointAnswer& answer, std::vector<DrawPointLine*>& drawnLines, const DrawPointDot& startDot, const DrawPointDot& endDot,
                   DrawPointLine* line);

}  // namespace DrawPointTask
}  // namespace MyProject::DrawPoint

#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject {
class MazeController;
class MazeNode;
}  // namespace MyProject

// The answer finder of a maze traced with the maze engine's cursor (the grid mazes, say).
namespace MyProject::WorkPlayerSupport {

// The right answer drags the cursor from where it stands along the shortest road to the goal; the
// wrong one drags it from there into a node off that road (a dead end) and lifts, which the mazes take
// without a miss. Both through the event system, a finger held down the whole way.
AnswerFinder MazeTraceFinder();

// The nodes from the cursor's node to the goal, and a node off that road next to one on it (nullptr
// when the road has no side way), as the finder walks them.
std::vector<MazeNode*> RoadToGoal(const MazeController& maze);
MazeNode* SideWayOff(const MazeController& maze, const std::vector<MazeNode*>& road);

}  // namespace MyProject::WorkPlayerSupport

#pragma once
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"

namespace MyProject {
class WorkNumberSubtractGrid1Master;
}

// What the grid screens read of a grid task row, and the limits a screen needs of every row of its
// table: a row outside them would lay out a table without its numbers or buttons without numbers, so
// the table is refused when it is read, naming the row.
namespace MyProject::NumberSubtractGrid::GridRows {

using Shape = NumberGrid::Shape;
Shape ShapeOf(const WorkNumberSubtractGrid1Master& master);

using Screen = NumberGrid::Screen;
// The grid limits (NumberGrid::CheckShapes) with left numbers to draw from. InvalidOperationException
// naming the first row outside them.
void Check(const std::vector<WorkNumberSubtractGrid1Master>& rows, Screen screen);

}  // namespace MyProject::NumberSubtractGrid::GridRows

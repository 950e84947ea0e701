/*
 * Reduces each task row to its id, shape and whether it has left numbers, and leaves the judging
 * to the shared number grid check.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRows.h"
#include <string>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

namespace MyProject::NumberSubtractGrid::GridRows {

// The values are positional, so their order must match the fields of Shape.
Shape ShapeOf(const WorkNumberSubtractGrid1Master& master) { return {master.Column(), master.Row(), master.AnswerCount(), master.ChoiceCount()}; }

void Check(const std::vector<WorkNumberSubtractGrid1Master>& rows, Screen screen) {
    std::vector<NumberGrid::TaskShape> shapes;
    for (const WorkNumberSubtractGrid1Master& row : rows) shapes.push_back({row.TaskId(), ShapeOf(row), !row.LeftNumbers().empty()});
    NumberGrid::CheckShapes(shapes, screen, "subtraction grid");
}

}  // namespace MyProject::NumberSubtractGrid::GridRows

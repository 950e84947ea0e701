#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class WorkCreateShape1Master;
class ShapeSpriteMaster;
}

// The load check of the enclosing-shape task rows: a triangle or a square, at least one candidate for
// each of place, turn and scale (the task draws one of each), finite values, scales above zero, and a
// named picture of the shape to show (the title speaks its name).
namespace MyProject::CreateShapeRows {

// MasterDataException naming the table, the row and its task id.
void Check(const std::string& taskTable, const std::vector<WorkCreateShape1Master>& tasks,
           std::span<const ShapeSpriteMaster* const> pictures);

}  // namespace MyProject::CreateShapeRows

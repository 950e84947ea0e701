#pragma once
#include <span>
#include <string>

namespace MyProject {
class WorkNumberCoordinate1Master;
}

// The check of the coordinate task rows, run once a work scene on the rows the work row names.
namespace MyProject::NumberCoordinate::NumberCoordinateRows {

// What is wrong with the row, empty when nothing: a coordinate type outside 1-6, a table larger than its
// label sets, fewer than two cells (the second panel and the selectors' start need another cell) and,
// where the screen reads the choice count, fewer than one or more than the cells of the target's row
// and column (C + R - 1).
std::string Fault(const WorkNumberCoordinate1Master& row, bool readsChoiceCount);

// InvalidOperationException naming the table and the row's task id for the first bad row.
void Check(const std::string& table, std::span<const WorkNumberCoordinate1Master> rows, bool readsChoiceCount);

}  // namespace MyProject::NumberCoordinate::NumberCoordinateRows

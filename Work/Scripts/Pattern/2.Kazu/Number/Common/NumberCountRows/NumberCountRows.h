#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberLayoutArea/NumberLayoutArea.h"

// Load checks of the count rows the selection and same-count screens draw from: each screen lays its
// pictures out from the shared layout table, so a count without a layout would fail mid-mission.
namespace MyProject {
class WorkNumberBeginnerPatternMaster;
}

namespace MyProject::NumberCountRows {

// The values once each, ascending.
std::vector<int> Distinct(std::span<const int> numbers);

// InvalidOperationException "<where>: ..." when the numbers hold fewer than `least` different values.
void CheckDistinct(const std::string& where, std::span<const int> numbers, size_t least);

// InvalidOperationException "<where>: ..." when the layout table has no layout of `count` pictures
// within the grid.
void CheckLayout(const std::string& where, int count, const ColumnRowData& grid);

// The size class of a group of `count` pictures: 1 (the template's small-group settings) below six, else 0.
size_t SizeIndex(int count);

// Each count row holds two different numbers at least, and each number a layout within its size class's
// grid; InvalidOperationException "<path> task <id>: ..." for the first row that does not.
void CheckCountRows(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows,
                    std::span<const MyProject::Number::NumberLayoutArea> grids);

}  // namespace MyProject::NumberCountRows

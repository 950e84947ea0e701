#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberLayoutArea/NumberLayoutArea.h"

// Load checks of the count rows the selection and same-count screens draw from: each screen lays its
// pictures out from the shared layout table, so a count without a layout would fail mid-mission.
namespace MyProject::NumberCountRows {

// The values once each, ascending.
std::vector<int> Distinct(std::span<const int> numbers);

// InvalidOperationException "<where>: ..." when the numbers hold fewer than `least` different values.
void CheckDistinct(const std::string& where, std::span<const int> numbers, size_t least);

// InvalidOperationException "<where>: ..." when the layout table has no layout of `count` pictures
// within the grid.
void CheckLayout(const std::string& where, int count, const ColumnRowData& grid);

}  // namespace MyProject::NumberCountRows

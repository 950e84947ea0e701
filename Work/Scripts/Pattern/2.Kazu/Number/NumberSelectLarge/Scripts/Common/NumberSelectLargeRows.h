#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberLayoutArea/NumberLayoutArea.h"

namespace MyProject {
class WorkNumberBeginnerPatternMaster;
class WorkTaskChoiceCountPatternMaster;
class WorkNumberSelectLarge1Master;
}  // namespace MyProject

// The load checks of the larger-or-smaller works: each throws InvalidOperationException naming the
// table and the task of the first row a screen cannot show.
namespace MyProject::NumberSelectLargeRows {


// The most balloons a screen shows: one colour each.
int MostBalloons();

// The balloon count 2 to the colours, a numbers row of every task with as many numbers, numbers
// 1 to 10 (dots), a layout of the count within the limits.
void Check(const std::string& path, std::span<const WorkNumberSelectLarge1Master> rows, const std::string& numbersPath,
           std::span<const WorkNumberBeginnerPatternMaster> numbers, const ColumnRowData& limits);
// Three different numbers at least (the sample lies strictly between two), the count as above and
// layouts of it and of every smaller count down to 2 (a pool with few other numbers shows fewer).
void Check(const std::string& path, std::span<const WorkTaskChoiceCountPatternMaster> rows, const ColumnRowData& limits);

}  // namespace MyProject::NumberSelectLargeRows

#pragma once
#include <span>
#include <string>

namespace MyProject {

class WorkMoneyCoinSelectCorrect1Master;
class WorkMoneyCoinSelectCorrect2Master;
class WorkMoneyCoinSelectLarge2Master;
class WorkMoneyCoinSelectSameMaster;

// The load checks of the total works' rows: each throws MasterDataException naming the table, the
// row and the fault for the first row that would leave a task without a right answer or hang it.
namespace MoneyTotalRows {

// A row's group shows nothing or a value that is no coin or note; or its mission has fewer than three
// different totals for the three amount buttons.
void Check(const std::string& table, std::span<const WorkMoneyCoinSelectCorrect1Master> rows);
// A group is empty or holds a value that is neither 0 (an empty place) nor a coin or note; or fewer
// than three of the five groups differ, so a group could not be drawn with two other sums.
void Check(const std::string& table, std::span<const WorkMoneyCoinSelectCorrect2Master> rows);
// Either group shows nothing or a value that is no coin or note.
void Check(const std::string& table, std::span<const WorkMoneyCoinSelectSameMaster> rows);
// As above; and equal totals, where neither panel would be the larger or the smaller.
void Check(const std::string& table, std::span<const WorkMoneyCoinSelectLarge2Master> rows);

}  // namespace MoneyTotalRows
}  // namespace MyProject

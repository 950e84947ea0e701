#pragma once
#include <span>
#include <string>

namespace MyProject {

class WorkMoneyCoinLargeSortPuzzle1PatternMaster;
class WorkMoneyCoinMatchMaster;
class WorkMoneyCoinMatchProductMaster;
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

// The price shows nothing or a value that is no coin or note, a wrong set holds one that is none, or
// no product's range holds the price.
void Check(const std::string& table, std::span<const WorkMoneyCoinMatchMaster> rows, std::span<const WorkMoneyCoinMatchProductMaster> products);

// A group shows nothing, no coin or more pieces than its card's columns and rows hold; or two groups
// add up to the same amount, so the row has no one right order.
void Check(const std::string& table, std::span<const WorkMoneyCoinLargeSortPuzzle1PatternMaster> rows);

}  // namespace MoneyTotalRows
}  // namespace MyProject

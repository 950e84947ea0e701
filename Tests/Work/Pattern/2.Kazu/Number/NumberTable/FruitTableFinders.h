#pragma once
#include <array>
#include <string>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the fruit tables, read off the live nodes of the task.
namespace MyProject::FruitTableFinders {

// How many fruits of the fruit in row 0 and in row 1 the build screen's field shows.
std::array<int, 2> FieldCounts(Platform::Node* task);
// The active cells of table row k: on a reading screen the coloured ones, on the build screen all M.
int CellsShown(Platform::Node* task, int k);
// The catalogue name of the fruit table row k's heading shows.
std::string FruitName(Platform::Node* task, int k);

// The build screen: right presses each row's plus key as often as the field shows its fruit; wrong
// presses a minus key at 0, which changes nothing and is no miss.
WorkPlayerSupport::AnswerFinder BuildTable();
// Number keys: the count of the fruit the question names, or the difference of the two rows.
WorkPlayerSupport::AnswerFinder CountOfFruit();
WorkPlayerSupport::AnswerFinder Difference();
// Fruit keys: the fruit with more or fewer as the question asks, or the one with the count it names.
WorkPlayerSupport::AnswerFinder MoreOrFewerFruit();
WorkPlayerSupport::AnswerFinder FruitOfCount();

}  // namespace MyProject::FruitTableFinders

#pragma once
#include <span>
#include <string>

namespace MyProject {
class WorkNumberBeginnerPatternMaster;
class WorkNumberSelectOrderSmall1Master;
}  // namespace MyProject

// The load checks of the in-order-row works, naming the table and the task.
namespace MyProject::NumberSelectOrderSmallRows {

// The two rows: fewer than two different numbers leave no mixed row.
void Check(const std::string& path, std::span<const WorkNumberSelectOrderSmall1Master> rows);
// The order screen: one slot a number, so two or more numbers, none twice.
void Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows);

}  // namespace MyProject::NumberSelectOrderSmallRows

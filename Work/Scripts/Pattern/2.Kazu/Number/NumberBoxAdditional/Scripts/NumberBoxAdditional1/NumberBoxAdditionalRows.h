#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class WorkNumberBoxAdditional1Master;
}

namespace MyProject::NumberBoxAdditional {

// What a carrying task can show: boxes of 1 to 6 cubes, at most six on the table.
inline constexpr int MIN_CUBES = 1;
inline constexpr int MAX_CUBES = 6;
inline constexpr int MAX_BOXES = 6;
// The target is spoken with its counter word, and those pieces are voiced up to 20.
inline constexpr int MAX_TARGET = 20;

// The boxes of a task: the target's, then one of the non-empty extra sets (none when all are empty).
std::vector<int> BoxNumbers(const WorkNumberBoxAdditional1Master& row);
int Target(const WorkNumberBoxAdditional1Master& row);
// Throws InvalidOperationException naming the table and the task id of the first row that breaks a rule.
void Check(const std::string& path, std::span<const WorkNumberBoxAdditional1Master> rows);

}  // namespace MyProject::NumberBoxAdditional

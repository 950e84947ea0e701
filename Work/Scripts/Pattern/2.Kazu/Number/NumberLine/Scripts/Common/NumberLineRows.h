#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class WorkMixPatternSetupData;
class WorkNumberLine1Master;
}  // namespace MyProject

// The task rows of the number line works and the numbers a line shows.
namespace MyProject::NumberLine::NumberLineRows {

inline constexpr int kCount = 11;
// Every number on a line is read aloud somewhere, and the number voices stop at one hundred.
inline constexpr int kMaxNumber = 100;

// What is wrong with the row, empty when nothing: a line that leaves 0-100; on the keypad work also a
// first number that lets a hidden place hold 0, which cannot be typed as an answer.
std::string Fault(const WorkNumberLine1Master& row, bool isKeypad);
// InvalidOperationException naming the table and the task of the first bad row.
void Check(const std::string& table, std::span<const WorkNumberLine1Master> rows, bool isKeypad);

// The task's row, its table checked once a scene; a task without a row fails naming the table.
const WorkNumberLine1Master& TaskRow(const WorkMixPatternSetupData& setupData, bool isKeypad);

// A random candidate of the row; 0 when it lists none.
int DrawFirstNumber(const WorkNumberLine1Master& row);
// first, first + 1, ... for kCount places.
std::vector<int> Numbers(int first);
// The places whose numbers are hidden on the screens with three shown places (0, 5 and 10).
std::vector<int> HiddenIndices();
// The places counted up to a hidden question before it is shown: from the shown place below it up to
// the place just before it.
std::vector<int> CountUpIndices(int questionIndex);
// The numbers with the places x and x + 1 exchanged.
std::vector<int> SwappedAt(std::vector<int> numbers, int x);

}  // namespace MyProject::NumberLine::NumberLineRows

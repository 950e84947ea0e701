#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkMixPatternSetupData;
class WorkNumberTwoDigit1Master;
}  // namespace MyProject

// How the two-digit screens draw their number: the task's row by task id, the tens digit through the
// scene's first value picker and the ones digit through the second, so each avoids repeats on its own.
// The rows are checked once a work scene against what the screen can take.
namespace MyProject::NumberTwoDigit {

enum class DigitRule {
    // Typed on the keypad: digits 0 to 9, but never both 0 (a lone 0 cannot be typed).
    Keypad,
    // Placed with the cards 1 to 9: no 0, and the two digits always differ.
    Cards,
};

// Why the row cannot be played under the rule, or empty when it can.
std::string RowFault(const WorkNumberTwoDigit1Master& row, DigitRule rule);
// MasterDataException naming the table and the row for the first row with a fault.
void CheckRows(const std::string& table, const std::vector<WorkNumberTwoDigit1Master>& rows, DigitRule rule);

struct Problem {
    int tens = 0;
    int ones = 0;
    int Number() const { return tens * 10 + ones; }
};

// The task's problem from the row's table "tasks"; InvalidOperationException for a task id without a row.
Problem Choose(const WorkMixPatternSetupData& setupData, DigitRule rule);
// Under the cards rule the ones digit is drawn without the tens digit.
Problem Draw(const WorkNumberTwoDigit1Master& row, DigitRule rule);

}  // namespace MyProject::NumberTwoDigit

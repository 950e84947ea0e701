#pragma once
#include <string>
#include <vector>

// How the playing-card and how-many-remain works choose a task's subtraction: the task row by task id,
// a left number of its pattern ids not drawn yet in this work scene, and a random subtraction row with
// that left number. A lookup that finds nothing throws, so the host reports the task that cannot be set up.
namespace MyProject::NumberSubtractLeftNumberPick {

struct Problem {
    int firstNumber = 0;
    int secondNumber = 0;
    int resultNumber = 0;
    // first, second, result: the formula's order.
    std::vector<int> sampleNumbers;
};

// masterTable and patternMasterTable are resource paths (task rows, subtraction rows).
// InvalidOperationException naming the task or the left number that has no row.
Problem Pick(const std::string& masterTable, const std::string& patternMasterTable, int taskId);

}  // namespace MyProject::NumberSubtractLeftNumberPick

#pragma once
#include <vector>

namespace MyProject {
class WorkMixPatternSetupData;
}

// A card screen's formula, drawn the way its row's "picker" says: "left_number" (a subtraction by a
// left number of the task row not drawn yet) or "total" (an addition by a total of the task row not
// drawn yet in the work scene). A task row or total without a problem throws naming it.
namespace MyProject::NumberTrumpProblem {

struct Problem {
    int firstNumber = 0;
    int secondNumber = 0;
    int resultNumber = 0;
    // first, second, result: the formula's order.
    std::vector<int> sampleNumbers;
};

Problem Pick(const WorkMixPatternSetupData& setupData);

// The voice the formula's sign is read with: the row's "sign" ("plus" or "minus").
const char* SignTextKey(const WorkMixPatternSetupData& setupData);

// The offered numbers as they are when every card has one (count of them); otherwise
// InvalidOperationException naming the task and the right number, whose wrong numbers are too few.
const std::vector<int>& RequireChoices(const std::vector<int>& choices, int count, int rightNumber, int taskId);

}  // namespace MyProject::NumberTrumpProblem

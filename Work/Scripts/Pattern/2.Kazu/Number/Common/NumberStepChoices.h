#pragma once
#include <vector>

// The answer choices of the round-ten screens of addition and subtraction: every number is a whole
// number of steps, so the wrong choices are too.
namespace MyProject::NumberStepChoices {

// The right number, two of the multiples k × step (k from 1 to 9) other than it and at most spread ×
// step away, shuffled. ArgumentOutOfRangeException for a step below 1.
std::vector<int> Create(int correctNumber, int step, int spread = 2);

}  // namespace MyProject::NumberStepChoices

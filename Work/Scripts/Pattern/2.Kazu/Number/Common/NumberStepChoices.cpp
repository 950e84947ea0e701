/*
 * Builds a shuffled set of answers from the right number and nearby multiples of the step.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberStepChoices.h"
#include <cstdlib>
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberStepChoices {

std::vector<int> Create(int correctNumber, int step, int spread) {
    if (step < 1) throw Platform::ArgumentOutOfRangeException("round-ten choices: a step of " + std::to_string(step));
    std::vector<int> candidates;
    // For 30 with step 10 and spread 2 the candidates are 10, 20, 40 and 50; for 10 only 20 and 30
    // remain, as k starts at 1.
    for (int k = 1; k <= 9; ++k) {
        const int number = k * step;
        if (number != correctNumber && std::abs(number - correctNumber) <= spread * step) candidates.push_back(number);
    }
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(candidates, 2);
    choices.push_back(correctNumber);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

}  // namespace MyProject::NumberStepChoices

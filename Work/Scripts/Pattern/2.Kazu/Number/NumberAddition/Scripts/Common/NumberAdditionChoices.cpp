/*
 * Builds the shuffled numbers a child picks an answer from. The two layout functions send a few
 * very small totals to FixedOrCreate with a hand-written set and hand the others straight to
 * ChoiceNumbersCreator::Create, with the total as the upper bound.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionChoices.h"
#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"

namespace MyProject::NumberAdditionChoices {

std::vector<int> FixedOrCreate(std::vector<int> fixed, int correctNumber, int range, int maxNumber, int choiceCount) {
    // With the set {1, 2, 3} and a right number of 0 the search fails, so the set is dropped and
    // the choices are created around 0.
    if (std::find(fixed.begin(), fixed.end(), correctNumber) == fixed.end())
        return ChoiceNumbersCreator::Create(correctNumber, range, maxNumber, choiceCount, 0);
    Sorvel::EnumerableExtensionMethods::Shuffle(fixed);
    return fixed;
}

std::vector<int> RightUpToTotal(int totalNumber, int rightNumber) {
    if (totalNumber == 2 || totalNumber == 3) return FixedOrCreate({1, 2, 3}, rightNumber, 5, totalNumber, 3);
    return ChoiceNumbersCreator::Create(rightNumber, 5, totalNumber, 3, 0);
}

std::vector<int> RightAndOneBelowTotal(int totalNumber, int rightNumber, bool isOneDigit) {
    // A total of 1 gets its set only when isOneDigit is true; otherwise it falls through to
    // Create.
    if (isOneDigit && totalNumber == 1) return FixedOrCreate({0, 1}, rightNumber, 3, totalNumber, 2);
    if (totalNumber == 2) return FixedOrCreate({1, 2}, rightNumber, 3, totalNumber, 2);
    return ChoiceNumbersCreator::Create(rightNumber, 3, totalNumber, 2, 0);
}

}  // namespace MyProject::NumberAdditionChoices

#pragma once
#include <vector>

// Answer choices the adapters share beyond ChoiceNumbersCreator.
namespace MyProject::NumberAdditionChoices {

// The fixed set of a small total, shuffled, when it holds the right number; otherwise the choices
// around it by ChoiceNumbersCreator::Create(correctNumber, range, maxNumber, choiceCount, 0), so a row
// whose right number is 0 can still be answered.
std::vector<int> FixedOrCreate(std::vector<int> fixed, int correctNumber, int range, int maxNumber, int choiceCount);

// The choices of layout 9: the right number and two more up to the total; the fixed set {1, 2, 3} for a
// total of 2 or 3 when it holds the right number.
std::vector<int> RightUpToTotal(int totalNumber, int rightNumber);

// The choices of layouts 7 and 8: the right number and one neighbour below the total; fixed sets for
// a total of 2 ({1, 2}) and, within ten only, of 1 ({0, 1}).
std::vector<int> RightAndOneBelowTotal(int totalNumber, int rightNumber, bool isOneDigit);

}  // namespace MyProject::NumberAdditionChoices

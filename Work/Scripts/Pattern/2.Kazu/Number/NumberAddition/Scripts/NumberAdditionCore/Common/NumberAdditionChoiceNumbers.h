#pragma once
#include <vector>

// The answer choices of the screens where the child finds both addends: the two addends and one
// more number, shuffled. A sum whose addends leave no other candidate fails with
// InvalidOperationException instead of offering two choices to a screen that needs three.
namespace MyProject::NumberAdditionChoiceNumbers {

// A neighbour (one less or one more) of either addend, from 1 to maxNumber, that is neither addend.
std::vector<int> AddendsAndNeighbour(int leftNumber, int rightNumber, int maxNumber);
// Sums within ten: fixed sets for totals of 1 to 3, else a number from 1 to 8 below the total.
std::vector<int> AddendsAndDistractorWithinTen(int leftNumber, int rightNumber);
// Sums up to twenty: fixed sets for totals of 2 and 3, else a number within 2 of one addend (a
// coin picks which), from 1, below maxNumber and below the total.
std::vector<int> AddendsAndDistractorUpToTwenty(int leftNumber, int rightNumber, int maxNumber);

// The right part of a split screen and numbers near it below the total; fixed sets for the smallest
// parts (within ten) or totals (up to twenty).
std::vector<int> SplitPartWithinTen(int rightNumber, int totalNumber);
std::vector<int> SplitPartUpToTwenty(int rightNumber, int totalNumber);

}  // namespace MyProject::NumberAdditionChoiceNumbers

/*
 * Builds shuffled answer choices for addition screens. The addend functions gather candidates for
 * one wrong number, then a shared helper draws one and mixes it with both addends. Very small sums
 * have too few numbers to choose from, so they get fixed sets before any candidate is sought. The
 * split functions offer a single part and leave larger cases to the common choice creator.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"
#include <algorithm>
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"

namespace MyProject::NumberAdditionChoiceNumbers {

namespace {

// Takes its list by value, so callers can pass a braced list and get it back shuffled.
std::vector<int> Shuffled(std::vector<int> numbers) {
    Sorvel::EnumerableExtensionMethods::Shuffle(numbers);
    return numbers;
}

// Both addends go in as they are, so equal addends such as 5 + 5 give two fives and one other
// number.
std::vector<int> WithOneOf(const std::vector<int>& candidates, int leftNumber, int rightNumber) {
    if (candidates.empty())
        throw Platform::InvalidOperationException("no third choice for " + std::to_string(leftNumber) + " + " + std::to_string(rightNumber));
    return Shuffled({Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates), leftNumber, rightNumber});
}

bool IsAddend(int number, int leftNumber, int rightNumber) { return number == leftNumber || number == rightNumber; }

}  // namespace

std::vector<int> AddendsAndNeighbour(int leftNumber, int rightNumber, int maxNumber) {
    std::vector<int> candidates;
    // For 9 + 8 with maxNumber 9 the neighbours are 8, 10, 7 and 9; only 7 is neither an addend
    // nor too large.
    for (int number : {leftNumber - 1, leftNumber + 1, rightNumber - 1, rightNumber + 1}) {
        if (number < 1 || number > maxNumber || IsAddend(number, leftNumber, rightNumber)) continue;
        // Addends two apart share a neighbour: 5 + 7 meets 6 twice. Keeping it once stops it from
        // being drawn more often than 4 or 8.
        if (std::find(candidates.begin(), candidates.end(), number) == candidates.end()) candidates.push_back(number);
    }
    return WithOneOf(candidates, leftNumber, rightNumber);
}

std::vector<int> AddendsAndDistractorWithinTen(int leftNumber, int rightNumber) {
    // These totals leave the loop below nothing to pick: with 1 + 2, the only numbers from 1 below
    // 3 are the addends themselves.
    switch (leftNumber + rightNumber) {
        case 1: return Shuffled({0, 1, 2});
        case 2: return Shuffled({1, 1, 2});
        case 3: return Shuffled({1, 2, 3});
        default: break;
    }
    std::vector<int> candidates;
    // For 1 + 3 only 2 survives; for 4 + 5 the candidates are 1, 2, 3, 6, 7 and 8.
    for (int number = 1; number <= 8; ++number)
        if (number < leftNumber + rightNumber && !IsAddend(number, leftNumber, rightNumber)) candidates.push_back(number);
    return WithOneOf(candidates, leftNumber, rightNumber);
}

std::vector<int> AddendsAndDistractorUpToTwenty(int leftNumber, int rightNumber, int maxNumber) {
    const int totalNumber = leftNumber + rightNumber;
    switch (totalNumber) {
        case 2: return Shuffled({1, 1, 2});
        case 3: return Shuffled({1, 2, 3});
        default: break;
    }
    // The coin keeps the wrong number from always lying close to the same addend.
    const int base = Sorvel::RandomUtils::FalseOrTrue() ? leftNumber : rightNumber;
    std::vector<int> candidates;
    // For 9 + 8 with maxNumber 10, base 9 leaves only 7, while base 8 leaves 6 and 7. Unlike in
    // AddendsAndNeighbour, maxNumber itself is excluded.
    for (int number = base - 2; number <= base + 2; ++number)
        if (number >= 1 && number < maxNumber && number < totalNumber && !IsAddend(number, leftNumber, rightNumber)) candidates.push_back(number);
    return WithOneOf(candidates, leftNumber, rightNumber);
}

std::vector<int> SplitPartWithinTen(int rightNumber, int totalNumber) {
    if (rightNumber == 0) return Shuffled({0, 1, 2});
    // The set holds the right part in both cases, so the correct answer is on offer.
    if (rightNumber == 1 || rightNumber == 2) return Shuffled({1, 2, 3});
    return ChoiceNumbersCreator::Create(rightNumber, 5, totalNumber, 3, 0);
}

std::vector<int> SplitPartUpToTwenty(int rightNumber, int totalNumber) {
    // The test is on the total here: with parts of at least 1, totals 2 and 3 have a right part of
    // 1 or 2, which the set contains.
    if (totalNumber == 2 || totalNumber == 3) return Shuffled({1, 2, 3});
    return ChoiceNumbersCreator::Create(rightNumber, 5, totalNumber, 3, 0);
}

}  // namespace MyProject::NumberAdditionChoiceNumbers

#pragma once
#include <vector>

namespace MyProject {

// Numeric answer choices around the right number.
class ChoiceNumbersCreator final {
public:
    ChoiceNumbersCreator() = delete;

    // choiceCount different numbers in random order, correctNumber among them; the others come from
    // the range consecutive numbers starting at correctNumber - range / 2, strictly between
    // minNumber and maxNumber. ArgumentOutOfRangeException for a negative range, and for a window
    // that holds fewer than choiceCount - 1 wrong numbers: a task must not show fewer choices than
    // its layout has places.
    static std::vector<int> Create(int correctNumber, int range, int maxNumber, int choiceCount, int minNumber = 0);
};

}  // namespace MyProject

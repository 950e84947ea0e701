#pragma once
#include <vector>

namespace MyProject {

// Numeric answer choices around the right number.
class ChoiceNumbersCreator final {
public:
    ChoiceNumbersCreator() = delete;

    // At most choiceCount different numbers in random order, correctNumber among them; the others come
    // from the range consecutive numbers starting at correctNumber - range / 2, strictly between
    // minNumber and maxNumber (fewer when the window holds fewer). A choiceCount below 1 still gives
    // correctNumber alone. ArgumentOutOfRangeException for a negative range.
    static std::vector<int> Create(int correctNumber, int range, int maxNumber, int choiceCount, int minNumber = 0);
};

}  // namespace MyProject

#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

std::vector<int> ChoiceNumbersCreator::Create(int correctNumber, int range, int maxNumber, int choiceCount, int minNumber) {
    if (range < 0) throw Platform::ArgumentOutOfRangeException("range");
    std::vector<int> wrong;
    const int start = correctNumber - range / 2;
    for (int n = start; n < start + range; ++n)
        if (n > minNumber && n < maxNumber && n != correctNumber) wrong.push_back(n);
    if (static_cast<int>(wrong.size()) < choiceCount - 1) {
        throw Platform::ArgumentOutOfRangeException("range: " + std::to_string(choiceCount) + " choices around " + std::to_string(correctNumber) +
                                                    " need " + std::to_string(choiceCount - 1) + " other numbers between " +
                                                    std::to_string(minNumber) + " and " + std::to_string(maxNumber) + ", the window of " +
                                                    std::to_string(range) + " has " + std::to_string(wrong.size()));
    }
    return Sorvel::EnumerableExtensionMethods::RandomElements2(wrong, correctNumber, choiceCount);
}

}  // namespace MyProject

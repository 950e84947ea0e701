#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

std::vector<int> ChoiceNumbersCreator::Create(int correctNumber, int range, int maxNumber, int choiceCount, int minNumber) {
    if (range < 0) throw Platform::ArgumentOutOfRangeException("range");
    std::vector<int> wrong;
    const int start = correctNumber - range / 2;
    for (int n = start; n < start + range; ++n)
        if (n > minNumber && n < maxNumber && n != correctNumber) wrong.push_back(n);
    // A window with too few numbers, or a count below two, gives fewer choices (always the right one);
    // callers lay out what they get.
    return Sorvel::EnumerableExtensionMethods::RandomElements2(wrong, correctNumber, choiceCount);
}

}  // namespace MyProject

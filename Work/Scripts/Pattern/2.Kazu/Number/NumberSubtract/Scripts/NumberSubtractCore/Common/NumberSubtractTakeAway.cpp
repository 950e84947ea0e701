/*
 * Gathers the numbers and the scene of a take-away problem into one value, after checking that the
 * subtraction can be shown with pictures.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/Common/NumberSubtractTakeAway.h"
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberSubtractCore {

TakeAwayProblem CheckedTakeAway(const char* screen, const WorkMixPatternSetupData& data, int leftNumber, int rightNumber, int resultNumber) {
    // Taking nothing or everything is allowed: 5-0 and 5-5 pass, 2-3 throws. Passing also means
    // that leftNumber is not negative.
    if (rightNumber < 0 || rightNumber > leftNumber)
        throw Platform::InvalidOperationException(std::string(screen) + ": " + std::to_string(rightNumber) + " cannot be taken from " +
                                                  std::to_string(leftNumber));
    return TakeAwayProblem{leftNumber, rightNumber, resultNumber, data.WorkMixScene()};
}

}  // namespace MyProject::NumberSubtractCore

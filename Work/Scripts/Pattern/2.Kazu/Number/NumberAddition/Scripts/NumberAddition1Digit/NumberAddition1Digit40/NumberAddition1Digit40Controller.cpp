/*
 * Brings three forms of a problem to one core: an addition row as it is, a subtraction row turned
 * into the matching addition, and three loose numbers.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit40/NumberAddition1Digit40Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit40 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit40Controller, NumberAddition1Digit40Controller);

Platform::Task<> NumberAddition1Digit40Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    co_await m_coreController->SetupAsync(setupData, patternMaster);
}

Platform::Task<> NumberAddition1Digit40Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster) {
    // Turns the subtraction round: 7 - 3 = 4 has left 7, right 3 and result 4, and goes on as 3 +
    // 4 = 7. The order matters, since the core takes left, right and total as plain ints.
    co_await m_coreController->SetupAsync(setupData, patternMaster.RightNumber(), patternMaster.ResultNumber(), patternMaster.LeftNumber());
}

Platform::Task<> NumberAddition1Digit40Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int totalNumber) {
    co_await m_coreController->SetupAsync(setupData, leftNumber, rightNumber, totalNumber);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit40

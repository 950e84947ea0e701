/*
 * Forwards to the layout 40 core in two forms, one taking a row and one taking three bare numbers.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit40/NumberAddition2Digit40Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit40 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit40Controller, NumberAddition2Digit40Controller);

Platform::Task<> NumberAddition2Digit40Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    co_await m_coreController->SetupAsync(setupData, patternMaster);
}

// Serves callers that have no row object. The three numbers go on unchecked, so the caller must
// make them agree, as in 8, 5 and 13.
Platform::Task<> NumberAddition2Digit40Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int totalNumber) {
    co_await m_coreController->SetupAsync(setupData, leftNumber, rightNumber, totalNumber);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit40

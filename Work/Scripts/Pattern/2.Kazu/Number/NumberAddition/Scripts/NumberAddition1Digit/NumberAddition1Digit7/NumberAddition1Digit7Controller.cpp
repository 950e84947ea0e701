/*
 * Works out the choice numbers from the total and the right number of a row and passes them to the
 * core with the default effect speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit7/NumberAddition1Digit7Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionChoices.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit7 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit7Controller, NumberAddition1Digit7Controller);

Platform::Task<> NumberAddition1Digit7Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    const int total = patternMaster.TotalNumber(), right = patternMaster.RightNumber();
    // Total first, right second: for 3 + 4 = 7 the call gets 7 and 4. Both are ints, so a swapped
    // pair would go unnoticed by the compiler.
    const std::vector<int> choiceNumbers = NumberAdditionChoices::RightAndOneBelowTotal(total, right, true);
    co_await m_coreController->SetupAsync(setupData, patternMaster, choiceNumbers, NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit7

/*
 * Works out the choice numbers from the problem's total and right number, then starts the core
 * controller with them at FAST speed. The left number plays no part in the choices.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit7/NumberAddition2Digit7Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionChoices.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit7 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit7Controller, NumberAddition2Digit7Controller);

Platform::Task<> NumberAddition2Digit7Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    const int total = patternMaster.TotalNumber(), right = patternMaster.RightNumber();
    const std::vector<int> choiceNumbers = NumberAdditionChoices::RightAndOneBelowTotal(total, right, false);
    // The core takes the numbers ready made. The list lives in this coroutine's frame, so it stays
    // valid for as long as the core's setup is awaited.
    co_await m_coreController->SetupAsync(setupData, patternMaster, choiceNumbers, NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit7

/*
 * Forwards an addition row to the core controller at the default speed; it passes no choice
 * numbers, because the answer is written by hand.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit10/NumberAddition1Digit10Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit10 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit10Controller, NumberAddition1Digit10Controller);

Platform::Task<> NumberAddition1Digit10Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // Awaiting keeps this task open until the core's setup is done, and an exception from it
    // passes on to the caller.
    co_await m_coreController->SetupAsync(setupData, patternMaster, NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit10

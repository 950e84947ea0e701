/*
 * Forwards an addition row to the core with the fast effect speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit10/NumberAddition2Digit10Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit10 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit10Controller, NumberAddition2Digit10Controller);

Platform::Task<> NumberAddition2Digit10Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // The speed is the only thing added here; the row goes through untouched, and the caller
    // resumes once the core is ready.
    co_await m_coreController->SetupAsync(setupData, patternMaster, NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit10

/*
 * Forwards an addition row to the core and fixes the effect speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit6/NumberAddition1Digit6Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit6 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit6Controller, NumberAddition1Digit6Controller);

Platform::Task<> NumberAddition1Digit6Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    // The speed is set here and not by the caller, so changing it affects every problem shown
    // through this class.
    co_await m_coreController->SetupAsync(setupData, patternMaster, NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit6

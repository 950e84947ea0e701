/*
 * Hands an already picked problem to the core controller with the effect speed fixed to FAST, and
 * completes when the core's setup completes; no choice list is built or passed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit6/NumberAddition2Digit6Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit6 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit6Controller, NumberAddition2Digit6Controller);

Platform::Task<> NumberAddition2Digit6Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster) {
    co_await m_coreController->SetupAsync(setupData, patternMaster, NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit6

/*
 * Passes two addition rows, one right and one wrong, to the layout 3 core at the fast effect
 * speed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit3/NumberAddition2Digit3Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit3 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit3Controller, NumberAddition2Digit3Controller);

// Both rows have the same type, so only their order tells them apart: the correct one goes first.
// Nothing here checks that they differ.
Platform::Task<> NumberAddition2Digit3Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                           const WorkNumberAddition1PatternMaster& correctPatternMaster,
                                                           const WorkNumberAddition1PatternMaster& incorrectPatternMaster) {
    co_await m_coreController->SetupAsync(setupData, correctPatternMaster, incorrectPatternMaster, NumberEffectSpeedType::FAST);
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit3

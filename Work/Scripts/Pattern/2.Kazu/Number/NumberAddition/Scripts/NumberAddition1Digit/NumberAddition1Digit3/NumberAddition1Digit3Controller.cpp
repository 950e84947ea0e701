/*
 * Passes a pair of addition rows to the core at the default effect speed and waits until its setup
 * is done.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit3/NumberAddition1Digit3Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit3 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit3Controller, NumberAddition1Digit3Controller);

Platform::Task<> NumberAddition1Digit3Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                           const WorkNumberAddition1PatternMaster& correctPatternMaster,
                                                           const WorkNumberAddition1PatternMaster& incorrectPatternMaster) {
    // Both rows have the same type, so only their position tells the core which is the correct
    // one: correct first, incorrect second. Swapping them would compile and turn the question
    // round.
    co_await m_coreController->SetupAsync(setupData, correctPatternMaster, incorrectPatternMaster, NumberEffectSpeedType::DEFAULT);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit3

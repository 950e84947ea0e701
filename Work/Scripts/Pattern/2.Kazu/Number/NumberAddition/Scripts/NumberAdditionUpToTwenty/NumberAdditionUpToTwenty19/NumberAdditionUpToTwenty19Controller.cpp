/*
 * Feeds the core controller a problem drawn by total alone, whatever its left number.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty19/NumberAdditionUpToTwenty19Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty19 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty19Controller, NumberAdditionUpToTwenty19Controller);

Platform::Task<> NumberAdditionUpToTwenty19Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A drawn total of 12 may give 3 + 9 as well as 11 + 1.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::AnyRow);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty19

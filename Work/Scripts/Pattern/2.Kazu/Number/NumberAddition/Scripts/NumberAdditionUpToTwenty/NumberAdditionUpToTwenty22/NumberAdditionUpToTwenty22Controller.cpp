/*
 * Selects a problem starting above ten for the task and forwards it to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty22/NumberAdditionUpToTwenty22Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty22 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty22Controller, NumberAdditionUpToTwenty22Controller);

Platform::Task<> NumberAdditionUpToTwenty22Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A left number of exactly 10 is excluded, so the smallest one drawn is 11.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty22

/*
 * Picks any problem with the task's drawn total and lets the core controller set up the work from
 * it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty14/NumberAdditionUpToTwenty14Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty14 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty14Controller, NumberAdditionUpToTwenty14Controller);

Platform::Task<> NumberAdditionUpToTwenty14Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::AnyRow);
    // Awaited, so this setup is complete only when the core controller's is.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty14

/*
 * Fetches one problem row through the shared picker and awaits the core controller, which sets up
 * the task with that row.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty42/NumberAdditionUpToTwenty42Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty42 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty42Controller, NumberAdditionUpToTwenty42Controller);

Platform::Task<> NumberAdditionUpToTwenty42Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The rule is the only choice made here; changing it to LeftAboveTen would narrow the problems
    // to left numbers from 11 up.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::AnyRow);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty42

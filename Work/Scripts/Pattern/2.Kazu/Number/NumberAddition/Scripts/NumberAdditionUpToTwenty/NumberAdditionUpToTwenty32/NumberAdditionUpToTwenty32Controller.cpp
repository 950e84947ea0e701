/*
 * Picks one problem row under the LeftAboveTen rule and leaves the whole presentation of the task
 * to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty32/NumberAdditionUpToTwenty32Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty32 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty32Controller, NumberAdditionUpToTwenty32Controller);

Platform::Task<> NumberAdditionUpToTwenty32Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    // setupData is only a reference in this coroutine, so the caller has to keep it alive until
    // the returned task completes.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty32

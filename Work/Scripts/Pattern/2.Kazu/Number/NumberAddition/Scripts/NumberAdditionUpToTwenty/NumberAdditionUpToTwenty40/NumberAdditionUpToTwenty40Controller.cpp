/*
 * Chooses a single problem row with the LeftAboveTen rule and forwards it, with the setup data, to
 * the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty40/NumberAdditionUpToTwenty40Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty40 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty40Controller, NumberAdditionUpToTwenty40Controller);

Platform::Task<> NumberAdditionUpToTwenty40Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    // The row is picked before this call because the core takes it ready-made; the task completes
    // only after the core's setup does.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty40

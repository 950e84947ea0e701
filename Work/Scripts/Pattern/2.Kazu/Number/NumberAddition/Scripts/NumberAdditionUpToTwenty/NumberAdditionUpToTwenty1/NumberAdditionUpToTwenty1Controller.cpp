/*
 * Draws a problem for the task with no limit on its left number and hands it to the core
 * controller, which does the rest of the setup.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty1/NumberAdditionUpToTwenty1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty1Controller, NumberAdditionUpToTwenty1Controller);

Platform::Task<> NumberAdditionUpToTwenty1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::AnyRow);
    // The problem row stays owned by the picker's table while this await runs.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty1

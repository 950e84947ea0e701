/*
 * Draws a problem whose left number is above ten and passes it to the core controller to build the
 * work.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty10/NumberAdditionUpToTwenty10Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty10 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty10Controller, NumberAdditionUpToTwenty10Controller);

Platform::Task<> NumberAdditionUpToTwenty10Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // For a total of 15, 11 + 4 can be drawn but 10 + 5 cannot.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty10

/*
 * Limits the draw to problems with a left number above ten, then leaves the setup to the core
 * controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty17/NumberAdditionUpToTwenty17Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty17 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty17Controller, NumberAdditionUpToTwenty17Controller);

Platform::Task<> NumberAdditionUpToTwenty17Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The rule filters after the total is drawn, so a total with no such row throws.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty17

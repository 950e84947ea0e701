/*
 * Joins the family's problem picker to the two-digit core controller, with any left number
 * allowed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty24/NumberAdditionUpToTwenty24Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty24 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty24Controller, NumberAdditionUpToTwenty24Controller);

Platform::Task<> NumberAdditionUpToTwenty24Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::AnyRow);
    // The core controller gets the setup data too, because the problem row alone does not identify
    // the task or its scene.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty24

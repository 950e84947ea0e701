/*
 * Picks one problem row for the task without the left-number rule of its sibling works, then lets
 * the core controller build the task from it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty41/NumberAdditionUpToTwenty41Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty41 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty41Controller, NumberAdditionUpToTwenty41Controller);

Platform::Task<> NumberAdditionUpToTwenty41Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // AnyRow also admits rows such as 8 + 5, which LeftAboveTen would leave out.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::AnyRow);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty41

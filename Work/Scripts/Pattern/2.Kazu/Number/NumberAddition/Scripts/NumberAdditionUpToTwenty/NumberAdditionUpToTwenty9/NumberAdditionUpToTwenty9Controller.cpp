/*
 * Selects one problem row with a left number above ten and passes it to the core controller to be
 * shown.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty9/NumberAdditionUpToTwenty9Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty9 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty9Controller, NumberAdditionUpToTwenty9Controller);

Platform::Task<> NumberAdditionUpToTwenty9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A row like 12 + 5 fits the rule, with 5 as the number still needed to reach 17.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData, PickRule::LeftAboveTen);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty9

/*
 * Links this addition screen to the carrying problems: one is picked for the setup data, and the
 * core controller is set up with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp24/NumberAdditionCarryUp24Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp24 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp24Controller, NumberAdditionCarryUp24Controller);

Platform::Task<> NumberAdditionCarryUp24Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Picked once per setup, so the core works with a single problem throughout the call.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp24

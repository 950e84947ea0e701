/*
 * Chooses a carrying problem for this screen and lets the core controller carry out the setup with
 * it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp32/NumberAdditionCarryUp32Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp32 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp32Controller, NumberAdditionCarryUp32Controller);

Platform::Task<> NumberAdditionCarryUp32Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // The setup data is forwarded as it came, so the core sees the same task the problem was
    // picked for.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp32

/*
 * Picks a carrying problem and passes it unchanged to the core controller, which does the rest of
 * this screen's setup.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp22/NumberAdditionCarryUp22Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp22 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp22Controller, NumberAdditionCarryUp22Controller);

Platform::Task<> NumberAdditionCarryUp22Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // An exception from the core's setup comes out of this await and reaches whoever awaits this
    // task.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp22

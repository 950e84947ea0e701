/*
 * Sets up the two-groups screen with a carrying problem, whose sum the child then types on the
 * core controller's keypad.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp42/NumberAdditionCarryUp42Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp42 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp42Controller, NumberAdditionCarryUp42Controller);

Platform::Task<> NumberAdditionCarryUp42Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // The core gets the whole row, so the addends and their sum come from the same problem.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp42

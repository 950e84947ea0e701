/*
 * Sets up one addition work screen by picking a carrying problem from the setup data and handing
 * it to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp1/NumberAdditionCarryUp1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp1Controller, NumberAdditionCarryUp1Controller);

Platform::Task<> NumberAdditionCarryUp1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // setupData is held by reference across this await, so the caller must keep it alive until the
    // task ends.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp1

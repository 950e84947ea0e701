/*
 * Picks a problem for the task and awaits the core controller's setup with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/NumberSubtractUpToTen4/NumberSubtractUpToTen4Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToTen4Controller, NumberSubtractUpToTen4Controller);

Platform::Task<> NumberSubtractUpToTen4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // No screen rule is passed, unlike in the number line screens, which name ResultOnLine or
    // BothOnLine.
    const WorkNumberSubtract1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen4

/*
 * Picks the problem first, then lets the core controller build the screen from it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/NumberSubtractUpToTen5/NumberSubtractUpToTen5Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToTen5Controller, NumberSubtractUpToTen5Controller);

Platform::Task<> NumberSubtractUpToTen5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // No screen rule is given here, as this screen has no number line whose range would limit the
    // numbers.
    const WorkNumberSubtract1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen5

/*
 * Draws a subtraction whose left and right numbers both lie on the line from 1 to 9 and passes it
 * to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/NumberSubtractUpToTen3/NumberSubtractUpToTen3Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToTen3Controller, NumberSubtractUpToTen3Controller);

Platform::Task<> NumberSubtractUpToTen3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The result may be 0 under this rule, as in 5 - 5.
    const WorkNumberSubtract1PatternMaster& problem = PickPatternMaster(m_utils, setupData, BothOnLine());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen3

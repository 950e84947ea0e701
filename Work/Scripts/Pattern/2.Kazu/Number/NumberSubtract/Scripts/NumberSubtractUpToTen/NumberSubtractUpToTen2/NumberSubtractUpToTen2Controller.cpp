/*
 * Draws a subtraction whose left number and result lie on the number line and has the core
 * controller set it up.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/NumberSubtractUpToTen2/NumberSubtractUpToTen2Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToTen2Controller, NumberSubtractUpToTen2Controller);

Platform::Task<> NumberSubtractUpToTen2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster& problem = PickPatternMaster(m_utils, setupData, ResultOnLine());
    // These limits are the ones ResultOnLine tests against; a different range here could leave a
    // drawn number off the line.
    co_await m_coreController->SetupAsync(setupData, problem, kLineStart, kLineEnd);
}

}  // namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen2

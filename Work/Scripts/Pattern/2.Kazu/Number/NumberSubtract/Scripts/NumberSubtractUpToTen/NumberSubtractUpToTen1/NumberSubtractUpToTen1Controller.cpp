/*
 * Draws the row's subtraction through NumberSubtractRowPicker and leaves the rest of the setup to
 * the core controller, which is given the finished problem.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/NumberSubtractUpToTen1/NumberSubtractUpToTen1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToTen1Controller, NumberSubtractUpToTen1Controller);

Platform::Task<> NumberSubtractUpToTen1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Held by value, so the problem stays alive in the coroutine frame while the core's setup is
    // awaited.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberSubtractUpToTen::NumberSubtractUpToTen1

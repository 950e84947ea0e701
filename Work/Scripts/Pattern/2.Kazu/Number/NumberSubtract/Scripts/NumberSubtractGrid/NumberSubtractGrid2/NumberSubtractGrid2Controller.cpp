/*
 * Runs the shared grid set-up with the limits of the wrong-cell screen and then waits for the core
 * to finish its own set-up.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/NumberSubtractGrid2/NumberSubtractGrid2Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridAdapter.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGrid2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractGrid2Controller, NumberSubtractGrid2Controller);

Platform::Task<> NumberSubtractGrid2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The WrongCell value decides which limits every task row is checked against.
    co_await SetupOnCoreAsync(m_utils, m_coreController.Get(), setupData, GridRows::Screen::WrongCell, kMaxNumber);
}

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGrid2

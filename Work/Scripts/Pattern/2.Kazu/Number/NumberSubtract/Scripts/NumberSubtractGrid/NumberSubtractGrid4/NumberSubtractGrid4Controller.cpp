/*
 * Starts the dragging version of the grid through the shared set-up, with the picker's rows held
 * to the limits of the Drag screen.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/NumberSubtractGrid4/NumberSubtractGrid4Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridAdapter.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGrid4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractGrid4Controller, NumberSubtractGrid4Controller);

// setupData is passed on by reference through the awaited calls, so it must stay alive until they
// finish.
Platform::Task<> NumberSubtractGrid4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupOnCoreAsync(m_utils, m_coreController.Get(), setupData, GridRows::Screen::Drag, kMaxNumber);
}

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGrid4

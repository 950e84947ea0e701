/*
 * Starts the tapped grid for larger numbers through the same shared set-up as the other grid
 * screens, here with the picker for results above ten and carry-down problems.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/NumberSubtractGridUpToNineteen/NumberSubtractGridUpToNineteen1/NumberSubtractGridUpToNineteen1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridAdapter.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractGridUpToNineteen1Controller, NumberSubtractGridUpToNineteen1Controller);

Platform::Task<> NumberSubtractGridUpToNineteen1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The set-up is a template over the picker type, so this picker needs only Tasks and
    // GetPatternMasters, not a common base.
    co_await SetupOnCoreAsync(m_utils, m_coreController.Get(), setupData, GridRows::Screen::Tap, kMaxNumber);
}

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen1

/*
 * Sets up the up-to-nineteen grid work with a wrong cell by passing the setup data, its utils and
 * the core controller to an adapter function; the grid itself is built further on, not here.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/NumberSubtractGridUpToNineteen/NumberSubtractGridUpToNineteen2/NumberSubtractGridUpToNineteen2Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridAdapter.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractGridUpToNineteen2Controller, NumberSubtractGridUpToNineteen2Controller);

Platform::Task<> NumberSubtractGridUpToNineteen2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Awaited, so the caller's own await ends only after the core's setup has ended.
    co_await SetupOnCoreAsync(m_utils, m_coreController.Get(), setupData, GridRows::Screen::WrongCell, kMaxNumber);
}

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen2

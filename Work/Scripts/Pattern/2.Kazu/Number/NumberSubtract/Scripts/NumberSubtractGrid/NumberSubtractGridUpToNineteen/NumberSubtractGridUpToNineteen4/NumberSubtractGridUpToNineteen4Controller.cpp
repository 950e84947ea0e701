/*
 * Sets up the up-to-nineteen grid work with the drag screen, through the same adapter call as its
 * wrong-cell sibling; the screen value and the core behind m_coreController are what differ.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/NumberSubtractGridUpToNineteen/NumberSubtractGridUpToNineteen4/NumberSubtractGridUpToNineteen4Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridAdapter.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractGridUpToNineteen4Controller, NumberSubtractGridUpToNineteen4Controller);

Platform::Task<> NumberSubtractGridUpToNineteen4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // setupData is a reference held across this await, so the caller has to keep it alive until
    // the task ends.
    co_await SetupOnCoreAsync(m_utils, m_coreController.Get(), setupData, GridRows::Screen::Drag, kMaxNumber);
}

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGridUpToNineteen::NumberSubtractGridUpToNineteen4

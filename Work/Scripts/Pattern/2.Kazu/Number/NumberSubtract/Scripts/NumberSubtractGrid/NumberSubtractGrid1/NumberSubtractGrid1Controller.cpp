/*
 * Sets up the tapped grid by passing its picker, core screen and number bound to the shared
 * set-up, which draws the problem.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/NumberSubtractGrid1/NumberSubtractGrid1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridAdapter.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGrid1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractGrid1Controller, NumberSubtractGrid1Controller);

Platform::Task<> NumberSubtractGrid1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A null core or picker is refused there with an exception before any problem is drawn.
    co_await SetupOnCoreAsync(m_utils, m_coreController.Get(), setupData, GridRows::Screen::Tap, kMaxNumber);
}

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGrid1

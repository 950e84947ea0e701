/*
 * Gives the split-a-total screen a carrying problem; the two-digit core controller then sets up
 * the layout and its buttons.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp19/NumberAdditionCarryUp19Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp19 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp19Controller, NumberAdditionCarryUp19Controller);

Platform::Task<> NumberAdditionCarryUp19Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The local lives in the coroutine frame, so it is still usable while the core's setup is
    // suspended.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp19

/*
 * Connects the carrying problem picker to this screen's core controller, adding no settings of its
 * own to the setup call.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp11/NumberAdditionCarryUp11Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp11 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp11Controller, NumberAdditionCarryUp11Controller);

Platform::Task<> NumberAdditionCarryUp11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The pick has to come before the core call, which takes a ready problem rather than the
    // picker.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp11

/*
 * Hands a carrying problem to this screen's core controller, which receives the row whole and with
 * no extra limits.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp41/NumberAdditionCarryUp41Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp41 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp41Controller, NumberAdditionCarryUp41Controller);

Platform::Task<> NumberAdditionCarryUp41Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The picker reads the setup data too, so the choice is made anew for each setup call.
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp41

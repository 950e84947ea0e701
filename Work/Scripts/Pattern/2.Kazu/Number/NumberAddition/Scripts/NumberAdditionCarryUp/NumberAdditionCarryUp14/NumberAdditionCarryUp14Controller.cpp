/*
 * Supplies the card-dragging screen with a sum of ten or more, then leaves the setup to the
 * two-digit core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp14/NumberAdditionCarryUp14Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp14 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp14Controller, NumberAdditionCarryUp14Controller);

Platform::Task<> NumberAdditionCarryUp14Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // Both references passed here must stay valid until the core's setup completes, not just until
    // it first suspends.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp14

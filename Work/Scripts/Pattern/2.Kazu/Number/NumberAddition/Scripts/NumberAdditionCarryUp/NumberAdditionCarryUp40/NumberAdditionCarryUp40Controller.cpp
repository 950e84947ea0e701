/*
 * Provides the total that the child splits by hand: a carrying problem is picked and given to the
 * two-digit core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp40/NumberAdditionCarryUp40Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp40 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp40Controller, NumberAdditionCarryUp40Controller);

Platform::Task<> NumberAdditionCarryUp40Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // Awaited rather than just started, so the caller does not go on before the core is set up.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp40

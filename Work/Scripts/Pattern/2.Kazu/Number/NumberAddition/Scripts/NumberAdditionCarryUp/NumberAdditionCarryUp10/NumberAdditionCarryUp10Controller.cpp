/*
 * Feeds the handwritten how-many-more screen: a carrying problem is picked first, then the
 * two-digit core controller runs its setup with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp10/NumberAdditionCarryUp10Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp10 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp10Controller, NumberAdditionCarryUp10Controller);

Platform::Task<> NumberAdditionCarryUp10Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // This task finishes only once the core's setup has finished, so awaiting it covers both.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp10

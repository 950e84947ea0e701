/*
 * Gives the how-many-more button screen a carrying problem and has the two-digit core controller
 * set it up.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp9/NumberAdditionCarryUp9Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp9 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp9Controller, NumberAdditionCarryUp9Controller);

Platform::Task<> NumberAdditionCarryUp9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // With 7 + 6, the core gets the row from which 13, 7 and the missing 6 are read.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp9

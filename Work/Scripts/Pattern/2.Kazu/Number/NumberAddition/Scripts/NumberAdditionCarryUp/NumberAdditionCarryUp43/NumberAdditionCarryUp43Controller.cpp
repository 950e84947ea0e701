/*
 * Starts the number-line screen at the left addend of a picked carrying problem and leaves the
 * typed answer to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp43/NumberAdditionCarryUp43Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp43 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp43Controller, NumberAdditionCarryUp43Controller);

Platform::Task<> NumberAdditionCarryUp43Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // For 9 + 4 the line starts from 9, and the child looks for 13.
    co_await m_coreController->SetupAsync(setupData, problem, problem.LeftNumber());
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp43

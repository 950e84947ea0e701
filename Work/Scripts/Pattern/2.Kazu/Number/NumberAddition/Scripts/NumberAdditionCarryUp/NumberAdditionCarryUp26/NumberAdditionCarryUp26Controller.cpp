/*
 * Sets up a screen whose core controller needs a starting number besides the problem, and takes
 * that number from the picked carrying problem.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp26/NumberAdditionCarryUp26Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp26 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp26Controller, NumberAdditionCarryUp26Controller);

Platform::Task<> NumberAdditionCarryUp26Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster& problem = PickPatternMaster(m_utils, setupData);
    // The third argument is the left addend: for 8 + 5 the core receives 8.
    co_await m_coreController->SetupAsync(setupData, problem, problem.LeftNumber());
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp26

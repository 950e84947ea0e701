/*
 * Sets up the core controller with a drawn problem whose first addend is zero, such as 0 + 6 for a
 * total of 6.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/NumberAdditionZero22/NumberAdditionZero22Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/Common/NumberAdditionZeroPicks.h"

namespace MyProject::NumberAdditionZero::NumberAdditionZero22 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionZero22Controller, NumberAdditionZero22Controller);

Platform::Task<> NumberAdditionZero22Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Call this once per setup: each call draws a total anew, so a second one could return a
    // different problem.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), FirstNumber::Zero);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionZero::NumberAdditionZero22

/*
 * Draws a problem from the two configured tables by task id and passes its three numbers to the
 * core controller, which does the rest of the setup.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew5/NumberSubtractFew5Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFew5Controller, NumberSubtractFew5Controller);

Platform::Task<> NumberSubtractFew5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), Shown::OnLine);
    // Awaited, so this setup finishes only when the core's does, and an exception from the core
    // reaches the caller.
    co_await m_coreController->SetupAsync(setupData, problem.LeftNumber(), problem.RightNumber(), problem.ResultNumber());
}

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew5

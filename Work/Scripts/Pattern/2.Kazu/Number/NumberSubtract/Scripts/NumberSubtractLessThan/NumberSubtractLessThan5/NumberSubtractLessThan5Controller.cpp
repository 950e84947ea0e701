/*
 * Draws one problem for the task and passes its left, right and result numbers, with the ends of
 * the line, to the core controller, which sets up the round.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan5/NumberSubtractLessThan5Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractLessThan5Controller, NumberSubtractLessThan5Controller);

Platform::Task<> NumberSubtractLessThan5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    // Awaited, so this setup is finished only when the core's is, and a failure there reaches this
    // caller too.
    co_await m_coreController->SetupAsync(setupData, problem.LeftNumber(), problem.RightNumber(), problem.ResultNumber(), kLineStart, kLineEnd);
}

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan5

/*
 * Passes the core controller one problem drawn from the task table and the problem table, zero
 * being allowed but not required as first addend.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/NumberAdditionZero40/NumberAdditionZero40Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/Common/NumberAdditionZeroPicks.h"

namespace MyProject::NumberAdditionZero::NumberAdditionZero40 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionZero40Controller, NumberAdditionZero40Controller);

Platform::Task<> NumberAdditionZero40Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The task id picks the row of totals; the total drawn from it then decides which problems
    // qualify.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionZero::NumberAdditionZero40

/*
 * Adapter that feeds the core controller a 10 + n problem drawn from the task's own tables.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen22/NumberAdditionOfTen22Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen22 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen22Controller, NumberAdditionOfTen22Controller);

Platform::Task<> NumberAdditionOfTen22Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A drawn total of 18 can only come as 10 + 8 here. The problem table needs such a row for
    // each total the task lists, or the pick throws before the core's setup.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), RowRule::TenAnd);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen22

/*
 * Draws a problem of the form 10 + n for the task and passes it to the core controller, which runs
 * the work.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen17/NumberAdditionOfTen17Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen17 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen17Controller, NumberAdditionOfTen17Controller);

Platform::Task<> NumberAdditionOfTen17Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // TenAnd makes the left part 10, so 16 comes as 10 + 6, not 9 + 7. With no such row the pick
    // throws and the core is never set up.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), RowRule::TenAnd);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen17

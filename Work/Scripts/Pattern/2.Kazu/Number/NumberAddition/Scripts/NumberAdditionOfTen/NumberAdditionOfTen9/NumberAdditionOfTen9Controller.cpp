/*
 * Draws a problem for the task from the two tables and delegates the setup to the referenced core
 * controller, with nothing passed beyond the setup data and the problem.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen9/NumberAdditionOfTen9Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen9 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen9Controller, NumberAdditionOfTen9Controller);

Platform::Task<> NumberAdditionOfTen9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The row is picked under AnyRow, and the value is kept in this coroutine's frame while the
    // core setup is awaited.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), RowRule::AnyRow);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen9

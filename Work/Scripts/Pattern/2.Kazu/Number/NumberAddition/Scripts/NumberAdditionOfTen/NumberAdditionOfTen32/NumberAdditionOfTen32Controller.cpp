/*
 * Draws a problem for the task from the two tables and leaves the whole layout to the referenced
 * core controller, adding no numbers of its own.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen32/NumberAdditionOfTen32Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen32 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen32Controller, NumberAdditionOfTen32Controller);

Platform::Task<> NumberAdditionOfTen32Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // AnyRow is the rule chosen here, not TenAnd. The local copy lives in the coroutine frame
    // until the core setup completes.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), RowRule::AnyRow);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen32

/*
 * Adapter that draws a problem with one of the task's totals and passes it to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen1/NumberAdditionOfTen1Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen1Controller, NumberAdditionOfTen1Controller);

Platform::Task<> NumberAdditionOfTen1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // AnyRow puts no condition on the left number: a total of 12 may come as 9 + 3 as well as 10 +
    // 2. A failed pick throws before the core is set up.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), RowRule::AnyRow);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen1

/*
 * Thin adapter that draws one addition problem for the task from its two tables and hands it to
 * the core controller, which runs the work.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany2/NumberAdditionMany2Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/Common/NumberAdditionManyPicks.h"

namespace MyProject::NumberAdditionMany::NumberAdditionMany2 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMany2Controller, NumberAdditionMany2Controller);

Platform::Task<> NumberAdditionMany2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    // The problem is a local copy in the coroutine frame, so it stays valid until the core's setup
    // has finished.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionMany::NumberAdditionMany2

/*
 * Loads the task and problem tables named by the component's two paths, picks a problem for the
 * current task id and waits for the core controller to set itself up with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionAnd/NumberAdditionAnd1/NumberAdditionAnd1Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionAnd1Controller, NumberAdditionAnd1Controller);

Platform::Task<> NumberAdditionAnd1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto tasks = WorkNumberAddition1Master::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    // problem is a reference, so both tables stay in locals of this coroutine, which keeps them
    // loaded until the awaited setup below has ended.
    const WorkNumberAddition1PatternMaster& problem = NumberAdditionProblemPicker::Pick(tasks->All(), *problems, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd1

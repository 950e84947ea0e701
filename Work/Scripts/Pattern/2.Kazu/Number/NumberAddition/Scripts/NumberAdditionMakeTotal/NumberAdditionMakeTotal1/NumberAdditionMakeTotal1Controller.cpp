/*
 * Adapter that loads its task table as WorkNumberAddition2Master rows together with the addition
 * table, picks the problem for the task id, and awaits the core controller's setup with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMakeTotal/NumberAdditionMakeTotal1/NumberAdditionMakeTotal1Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMakeTotal1Controller, NumberAdditionMakeTotal1Controller);

Platform::Task<> NumberAdditionMakeTotal1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto tasks = WorkNumberAddition2Master::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    // Bound by reference, so tasks and problems must outlive its last use; as coroutine locals
    // they last until the await below is done.
    const WorkNumberAddition1PatternMaster& problem = NumberAdditionProblemPicker::Pick(tasks->All(), *problems, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal1

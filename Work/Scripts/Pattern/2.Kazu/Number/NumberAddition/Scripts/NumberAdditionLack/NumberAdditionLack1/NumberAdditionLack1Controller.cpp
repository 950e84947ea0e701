/*
 * Adapter that loads a task table and a problem table, picks the addition for the current task id,
 * and hands it to the core controller, whose setup it awaits.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionLack/NumberAdditionLack1/NumberAdditionLack1Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionLack::NumberAdditionLack1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionLack1Controller, NumberAdditionLack1Controller);

Platform::Task<> NumberAdditionLack1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Both tables are locals of the coroutine and live until the await below has ended, so a
    // problem referring into them stays valid; do not move them into a narrower scope.
    const auto tasks = WorkNumberLack1Master::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    const WorkNumberAddition1PatternMaster& problem = NumberAdditionProblemPicker::Pick(tasks->All(), *problems, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionLack::NumberAdditionLack1

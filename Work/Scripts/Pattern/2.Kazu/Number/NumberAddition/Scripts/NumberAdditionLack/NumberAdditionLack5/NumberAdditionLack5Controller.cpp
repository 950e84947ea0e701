/*
 * Adapter that picks an addition for the task id from the two tables, reading the task table as
 * WorkNumberLack1Master rows, and awaits the core controller's setup with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionLack/NumberAdditionLack5/NumberAdditionLack5Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionTaskTables.h"

namespace MyProject::NumberAdditionLack::NumberAdditionLack5 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionLack5Controller, NumberAdditionLack5Controller);

Platform::Task<> NumberAdditionLack5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Stored by value, so no table has to be kept here while the core setup is suspended.
    const WorkNumberAddition1PatternMaster problem =
        NumberAdditionProblemPicker::PickFromTables<WorkNumberLack1Master>(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionLack::NumberAdditionLack5

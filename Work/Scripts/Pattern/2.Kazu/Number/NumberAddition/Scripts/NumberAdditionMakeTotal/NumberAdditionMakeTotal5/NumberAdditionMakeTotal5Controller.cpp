/*
 * Adapter that picks the addition for a task id out of the two tables, with
 * WorkNumberAddition2Master as the task row type, and awaits the core controller's setup with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMakeTotal/NumberAdditionMakeTotal5/NumberAdditionMakeTotal5Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionTaskTables.h"

namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal5 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMakeTotal5Controller, NumberAdditionMakeTotal5Controller);

Platform::Task<> NumberAdditionMakeTotal5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The row type is a template argument because the path alone does not tell how to read the
    // task table; the result is a value that lasts through the await.
    const WorkNumberAddition1PatternMaster problem =
        NumberAdditionProblemPicker::PickFromTables<WorkNumberAddition2Master>(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal5

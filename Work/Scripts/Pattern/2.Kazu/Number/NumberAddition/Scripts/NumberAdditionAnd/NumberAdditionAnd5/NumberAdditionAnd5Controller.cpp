/*
 * Picks a problem for the current task id from the two tables named by the component's paths, then
 * waits for the core controller to set itself up with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionAnd/NumberAdditionAnd5/NumberAdditionAnd5Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionTaskTables.h"

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd5 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionAnd5Controller, NumberAdditionAnd5Controller);

Platform::Task<> NumberAdditionAnd5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Held by value, so it does not depend on a table staying loaded while the core is awaited;
    // the template argument names the type of the task table.
    const WorkNumberAddition1PatternMaster problem =
        NumberAdditionProblemPicker::PickFromTables<WorkNumberAddition1Master>(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd5

/*
 * Draws the problem for the setup's task from the component's two tables and hands it, with the
 * setup data, to the core controller, which does the rest of the setup.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionDraw/NumberAdditionDraw1/NumberAdditionDraw1Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionTaskTables.h"

namespace MyProject::NumberAdditionDraw::NumberAdditionDraw1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionDraw1Controller, NumberAdditionDraw1Controller);

Platform::Task<> NumberAdditionDraw1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept as a local value: it lives in the coroutine frame until the awaited core setup has
    // finished.
    const WorkNumberAddition1PatternMaster problem =
        NumberAdditionProblemPicker::PickFromTables<WorkNumberAddition3Master>(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionDraw::NumberAdditionDraw1

/*
 * Chooses a problem by task id from the two tables this component holds, then leaves the screen
 * itself to the core controller and waits for its setup.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionDraw/NumberAdditionDraw2/NumberAdditionDraw2Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionTaskTables.h"

namespace MyProject::NumberAdditionDraw::NumberAdditionDraw2 {

// Registered under its own class name, separate from the other draw controllers.
PLATFORM_REGISTER_COMPONENT(NumberAdditionDraw2Controller, NumberAdditionDraw2Controller);

// The drawn problem stays in this coroutine's frame while the core setup is awaited.
Platform::Task<> NumberAdditionDraw2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem =
        NumberAdditionProblemPicker::PickFromTables<WorkNumberAddition3Master>(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionDraw::NumberAdditionDraw2

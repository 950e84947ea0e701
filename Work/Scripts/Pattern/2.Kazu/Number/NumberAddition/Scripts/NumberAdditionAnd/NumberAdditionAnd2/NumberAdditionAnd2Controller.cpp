/*
 * Draws a total from the current task's row, picks a problem that makes that total or a near one,
 * and gives the core controller both, so that it can ask whether they agree.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionAnd/NumberAdditionAnd2/NumberAdditionAnd2Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd2 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionAnd2Controller, NumberAdditionAnd2Controller);

Platform::Task<> NumberAdditionAnd2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Picker = NumberAdditionProblemPicker;
    const auto tasks = WorkNumberAddition1Master::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    const int total = Picker::DrawTotal(Picker::FindTaskRow(tasks->All(), setupData.TaskId()).TotalNumbers());
    // The total goes along separately because the problem may not have it: with 5 drawn, the
    // groups can be 2 + 2, and the question is still about 5.
    co_await m_coreController->SetupAsync(setupData, Picker::PickRightOrNear(*problems, total), total);
}

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd2

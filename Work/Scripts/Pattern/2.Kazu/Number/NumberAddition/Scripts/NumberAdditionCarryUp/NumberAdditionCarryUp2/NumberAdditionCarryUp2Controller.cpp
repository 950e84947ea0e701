/*
 * Sets up an addition screen from two tables instead of the shared carrying picker: the task table
 * says which totals are allowed, and the problem table supplies a row for the total drawn.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp2/NumberAdditionCarryUp2Controller.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp2 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUp2Controller, NumberAdditionCarryUp2Controller);

Platform::Task<> NumberAdditionCarryUp2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Picker = NumberAdditionProblemPicker;
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    // The task row's pattern ids are themselves the totals, so a drawn id of 13 means a sum of 13.
    const int total = Picker::DrawPatternId(Picker::FindTaskRow(tasks->All(), setupData.TaskId()).PatternIds());
    // The total goes along as its own argument, so the core works with the very number the row was
    // picked for.
    co_await m_coreController->SetupAsync(setupData, Picker::PickRightOrNear(*problems, total), total);
}

}  // namespace MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp2

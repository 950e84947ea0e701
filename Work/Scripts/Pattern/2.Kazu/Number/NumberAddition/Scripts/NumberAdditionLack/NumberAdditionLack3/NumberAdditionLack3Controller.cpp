/*
 * Adapter that loads the task and problem tables, picks the addition for the task id, and sets up
 * the core controller with it and a flag derived from the total.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionLack/NumberAdditionLack3/NumberAdditionLack3Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionLack::NumberAdditionLack3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionLack3Controller, NumberAdditionLack3Controller);

namespace {
// Totals from here up get the large buttons.
constexpr int kLargeButtonsFrom = 6;
}  // namespace

Platform::Task<> NumberAdditionLack3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto tasks = WorkNumberLack1Master::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    const WorkNumberAddition1PatternMaster& problem = NumberAdditionProblemPicker::Pick(tasks->All(), *problems, setupData.TaskId());
    // The flag is true below the limit, so a total of 5 passes true and a total of 6 passes false.
    // The tables above stay alive in the frame during this await, as problem may refer into them.
    co_await m_coreController->SetupAsync(setupData, problem, problem.TotalNumber() < kLargeButtonsFrom);
}

}  // namespace MyProject::NumberAdditionLack::NumberAdditionLack3

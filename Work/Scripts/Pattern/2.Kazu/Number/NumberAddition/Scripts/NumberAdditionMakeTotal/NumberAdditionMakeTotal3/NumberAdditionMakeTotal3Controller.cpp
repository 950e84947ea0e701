/*
 * Adapter from a task id to a shared layout: it loads the WorkNumberAddition2Master task table and
 * the addition table, picks one problem, and passes it to the core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMakeTotal/NumberAdditionMakeTotal3/NumberAdditionMakeTotal3Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMakeTotal3Controller, NumberAdditionMakeTotal3Controller);

Platform::Task<> NumberAdditionMakeTotal3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto tasks = WorkNumberAddition2Master::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    const WorkNumberAddition1PatternMaster& problem = NumberAdditionProblemPicker::Pick(tasks->All(), *problems, setupData.TaskId());
    // The await keeps this frame, and with it both tables that problem may refer to, in place
    // until the core controller has finished its setup.
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionMakeTotal::NumberAdditionMakeTotal3

/*
 * Joins the table lookup to m_coreController: one problem is picked for the task id and handed
 * over together with the unchanged setup data.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/NumberAdditionFormula5/NumberAdditionFormula5Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/Common/NumberAdditionFormulaPicks.h"

namespace MyProject::NumberAdditionFormula::NumberAdditionFormula5 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionFormula5Controller, NumberAdditionFormula5Controller);

Platform::Task<> NumberAdditionFormula5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Picked before the core is started, because the core's setup takes the finished problem and
    // not the tables.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionFormula::NumberAdditionFormula5

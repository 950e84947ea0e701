/*
 * Picks the addition problem that belongs to the task id and leaves the rest of the setup to
 * m_coreController, finishing when that setup does.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/NumberAdditionFormula4/NumberAdditionFormula4Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/Common/NumberAdditionFormulaPicks.h"

namespace MyProject::NumberAdditionFormula::NumberAdditionFormula4 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionFormula4Controller, NumberAdditionFormula4Controller);

Platform::Task<> NumberAdditionFormula4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Both table paths come from the component's fields, so another pair of tables can be used
    // without touching this code.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionFormula::NumberAdditionFormula4

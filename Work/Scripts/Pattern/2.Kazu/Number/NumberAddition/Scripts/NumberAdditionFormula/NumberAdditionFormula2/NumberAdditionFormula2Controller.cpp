/*
 * Draws one addition problem for the current task and passes it to m_coreController, whose setup
 * is awaited, so no screen logic lives here.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/NumberAdditionFormula2/NumberAdditionFormula2Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/Common/NumberAdditionFormulaPicks.h"

namespace MyProject::NumberAdditionFormula::NumberAdditionFormula2 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionFormula2Controller, NumberAdditionFormula2Controller);

Platform::Task<> NumberAdditionFormula2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Held by value in the coroutine frame, so the problem stays valid while the core's setup is
    // suspended.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionFormula::NumberAdditionFormula2

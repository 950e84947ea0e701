/*
 * Draws one problem that starts with zero for the task and gives it to the core controller to set
 * up.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/NumberAdditionZero17/NumberAdditionZero17Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/Common/NumberAdditionZeroPicks.h"

namespace MyProject::NumberAdditionZero::NumberAdditionZero17 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionZero17Controller, NumberAdditionZero17Controller);

Platform::Task<> NumberAdditionZero17Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // FirstNumber::Zero has to be passed explicitly; without it the default, Any, would also let
    // rows such as 3 + 2 through.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), FirstNumber::Zero);
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionZero::NumberAdditionZero17

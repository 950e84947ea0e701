/*
 * Draws one problem for the task from the two configured tables and gives it to the core
 * controller, with no demand on the first number.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/NumberAdditionZero13/NumberAdditionZero13Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/Common/NumberAdditionZeroPicks.h"

namespace MyProject::NumberAdditionZero::NumberAdditionZero13 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionZero13Controller, NumberAdditionZero13Controller);

Platform::Task<> NumberAdditionZero13Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The omitted last argument defaults to FirstNumber::Any. The row is an own copy and lives
    // through the await below.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionZero::NumberAdditionZero13

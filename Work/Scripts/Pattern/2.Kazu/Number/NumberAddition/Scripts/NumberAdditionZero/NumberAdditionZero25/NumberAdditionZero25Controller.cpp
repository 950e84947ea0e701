/*
 * Draws a problem for the task id, whatever its first addend, and awaits the core controller's
 * setup with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/NumberAdditionZero25/NumberAdditionZero25Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/Common/NumberAdditionZeroPicks.h"

namespace MyProject::NumberAdditionZero::NumberAdditionZero25 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionZero25Controller, NumberAdditionZero25Controller);

Platform::Task<> NumberAdditionZero25Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept as a value in the coroutine, so the core can read the row by reference for as long as
    // its setup is awaited.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem);
}

}  // namespace MyProject::NumberAdditionZero::NumberAdditionZero25

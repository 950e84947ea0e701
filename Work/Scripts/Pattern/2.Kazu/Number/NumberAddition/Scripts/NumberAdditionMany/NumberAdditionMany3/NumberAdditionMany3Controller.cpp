/*
 * Draws the task's problem from the two tables and runs the core controller on it with a fixed
 * start number.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany3/NumberAdditionMany3Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/Common/NumberAdditionManyPicks.h"

namespace MyProject::NumberAdditionMany::NumberAdditionMany3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMany3Controller, NumberAdditionMany3Controller);

namespace {
constexpr int kStartNumber = 1;
}  // namespace

// The pick comes first, so if it throws the core controller is not touched. The problem lives in
// this coroutine's frame, so the await must stay here for the core to use it by reference.
Platform::Task<> NumberAdditionMany3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber);
}

}  // namespace MyProject::NumberAdditionMany::NumberAdditionMany3

/*
 * Draws the task's problem and gives it whole to m_coreController, adding only the start number,
 * which the problem doesn't carry.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/NumberAdditionGreaterThan2/NumberAdditionGreaterThan2Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/Common/NumberAdditionGreaterThanPicks.h"

namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan2 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionGreaterThan2Controller, NumberAdditionGreaterThan2Controller);

namespace {
// A fixed start, the same for each task whatever its numbers are.
constexpr int kStartNumber = 1;
}  // namespace

Platform::Task<> NumberAdditionGreaterThan2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A named local, so the problem lives in the coroutine frame until the core's setup has
    // finished.
    const WorkNumberAddition1PatternMaster problem = PickAdapterProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber);
}

}  // namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan2

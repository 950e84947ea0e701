/*
 * Draws the task's problem and passes its numbers to m_coreController one by one, together with
 * the start of the number line.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/NumberAdditionGreaterThan1/NumberAdditionGreaterThan1Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/Common/NumberAdditionGreaterThanPicks.h"

namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionGreaterThan1Controller, NumberAdditionGreaterThan1Controller);

namespace {
constexpr int kStartNumber = 1;
}  // namespace

Platform::Task<> NumberAdditionGreaterThan1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = PickAdapterProblem(m_masterTable, m_patternMasterTable, setupData.TaskId());
    // Four ints in a row, so a swapped pair would still compile: number, amount, total, start. For
    // 2 + 1 = 3 the call passes 2, 1, 3 and 1.
    co_await m_coreController->SetupAsync(setupData, problem.FirstNumber(), problem.SecondNumber(), problem.ResultNumber(), kStartNumber);
}

}  // namespace MyProject::NumberAdditionGreaterThan::NumberAdditionGreaterThan1

/*
 * Draws a problem for the task from the two tables and starts the core controller with it and an
 * upper limit for its numbers.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen12/NumberAdditionOfTen12Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen12 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen12Controller, NumberAdditionOfTen12Controller);

namespace {
// The third number stays a single digit.
constexpr int kMaxNumber = 10;
}  // namespace

Platform::Task<> NumberAdditionOfTen12Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // AnyRow, so the left number need not be 10. The copy is kept in the coroutine frame until the
    // awaited core setup ends, and a failed pick throws before that setup starts.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), RowRule::AnyRow);
    co_await m_coreController->SetupAsync(setupData, problem, kMaxNumber);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen12

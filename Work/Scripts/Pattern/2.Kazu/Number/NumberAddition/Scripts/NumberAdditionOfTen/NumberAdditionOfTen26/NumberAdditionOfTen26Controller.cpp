/*
 * Draws a problem from the two tables under the TenAnd rule and passes it, with 10 as the start
 * number, to the referenced core controller, whose setup does the rest.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen26/NumberAdditionOfTen26Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen26 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen26Controller, NumberAdditionOfTen26Controller);

namespace {
constexpr int kStartNumber = 10;
}  // namespace

Platform::Task<> NumberAdditionOfTen26Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The problem is held by value in the coroutine frame, so it stays alive until the awaited
    // core setup has finished.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), RowRule::TenAnd);
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen26

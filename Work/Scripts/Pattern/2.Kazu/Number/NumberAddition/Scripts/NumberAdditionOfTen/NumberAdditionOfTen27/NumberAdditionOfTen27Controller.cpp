/*
 * Draws a problem for the task under the TenAnd rule and hands it to the referenced core
 * controller together with the fixed limits, button count and step of this layout.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen27/NumberAdditionOfTen27Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen27 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen27Controller, NumberAdditionOfTen27Controller);

namespace {
// The line runs from ten to twenty; three buttons.
constexpr int kStartNumber = 10;
constexpr int kMaxNumber = 20;
constexpr int kChoiceCount = 3;
constexpr int kAddNumber = 1;
}  // namespace

Platform::Task<> NumberAdditionOfTen27Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), RowRule::TenAnd);
    // The last four arguments are plain ints matched only by position, so swapping two of them
    // still compiles; keep the order start, maximum, choice count, add number.
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber, kMaxNumber, kChoiceCount, kAddNumber);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen27

/*
 * Draws a 10 + n problem for the task and has the core controller lay it out on a fixed grid of
 * places.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen15/NumberAdditionOfTen15Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen15 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen15Controller, NumberAdditionOfTen15Controller);

namespace {
// Ten places in two columns hold the ten.
constexpr int kLayoutPositionCount = 10;
// Goes with the count above: 10 places in 2 columns make 5 rows, so change the two together.
constexpr int kSpriteButtonColumn = 2;
}  // namespace

Platform::Task<> NumberAdditionOfTen15Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // TenAnd guarantees a left number of 10, which is what the ten places are sized for; a total
    // of 14 gives 10 + 4.
    const WorkNumberAddition1PatternMaster problem = PickProblem(m_masterTable, m_patternMasterTable, setupData.TaskId(), RowRule::TenAnd);
    co_await m_coreController->SetupAsync(setupData, problem, kLayoutPositionCount, kSpriteButtonColumn);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen15

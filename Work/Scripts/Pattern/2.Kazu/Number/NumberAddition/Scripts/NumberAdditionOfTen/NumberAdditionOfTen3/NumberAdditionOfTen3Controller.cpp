/*
 * Draws two problems for the task in one call, the right one and its neighbour, and passes both to
 * the referenced core controller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/NumberAdditionOfTen3/NumberAdditionOfTen3Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTen3Controller, NumberAdditionOfTen3Controller);

Platform::Task<> NumberAdditionOfTen3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The order carries the meaning: the first element is bound as the right answer, the second as
    // the wrong one, and the core takes them in that order.
    const auto [right, wrong] = PickProblemAndNeighbour(m_masterTable, m_patternMasterTable, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, right, wrong);
}

}  // namespace MyProject::NumberAdditionOfTen::NumberAdditionOfTen3

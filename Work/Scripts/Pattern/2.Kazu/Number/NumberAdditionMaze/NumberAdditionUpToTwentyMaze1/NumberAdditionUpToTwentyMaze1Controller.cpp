/*
 * Leaves its setup to the shared helper that selects by first addend and totals, as the of-ten
 * maze does, but with WorkNumberAdditionUpToTwentyMaze1Master as the row type; no limit of twenty
 * is checked here, so the table rows have to keep to it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionUpToTwentyMaze1/NumberAdditionUpToTwentyMaze1Controller.h"
#include "Base/Master/AdditionTableMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionMazeTaskMasters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject::NumberAdditionUpToTwentyMaze::NumberAdditionUpToTwentyMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwentyMaze1Controller, NumberAdditionUpToTwentyMaze1Controller);

Platform::Task<> NumberAdditionUpToTwentyMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await NumberAdditionMazeWorks::SetupByFirstAndTotalsAsync<WorkNumberAdditionUpToTwentyMaze1Master>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
}

}  // namespace MyProject::NumberAdditionUpToTwentyMaze::NumberAdditionUpToTwentyMaze1

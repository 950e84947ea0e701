/*
 * Leaves its setup to the shared helper that selects by first addend and totals, where the plain
 * addition maze uses the pattern-totals one; the row type is WorkNumberAdditionOfTenMaze1Master,
 * and m_coreController must be set beforehand because the call dereferences it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionOfTenMaze1/NumberAdditionOfTenMaze1Controller.h"
#include "Base/Master/AdditionTableMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionMazeTaskMasters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject::NumberAdditionOfTenMaze::NumberAdditionOfTenMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionOfTenMaze1Controller, NumberAdditionOfTenMaze1Controller);

Platform::Task<> NumberAdditionOfTenMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await NumberAdditionMazeWorks::SetupByFirstAndTotalsAsync<WorkNumberAdditionOfTenMaze1Master>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
}

}  // namespace MyProject::NumberAdditionOfTenMaze::NumberAdditionOfTenMaze1

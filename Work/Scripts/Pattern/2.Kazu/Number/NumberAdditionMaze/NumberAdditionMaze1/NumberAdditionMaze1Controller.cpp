/*
 * Passes its whole setup to the shared pattern-totals helper, which sets up the core referenced
 * here; the call is the same as in the carry-up maze, so the table paths held by the component
 * tell the two apart.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionMaze1/NumberAdditionMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject::NumberAdditionMaze::NumberAdditionMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMaze1Controller, NumberAdditionMaze1Controller);

Platform::Task<> NumberAdditionMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await NumberAdditionMazeWorks::SetupByPatternTotalsAsync<WorkNumberAddition1PatternMaster>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
}

}  // namespace MyProject::NumberAdditionMaze::NumberAdditionMaze1

/*
 * Passes its whole setup to the shared pattern-totals helper, with
 * WorkNumberAddition1PatternMaster as the row type; no carry is tested here, so the rows behind
 * the two table paths decide which additions the maze can show.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionCarryUpMaze1/NumberAdditionCarryUpMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject::NumberAdditionCarryUpMaze::NumberAdditionCarryUpMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCarryUpMaze1Controller, NumberAdditionCarryUpMaze1Controller);

Platform::Task<> NumberAdditionCarryUpMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await NumberAdditionMazeWorks::SetupByPatternTotalsAsync<WorkNumberAddition1PatternMaster>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
}

}  // namespace MyProject::NumberAdditionCarryUpMaze::NumberAdditionCarryUpMaze1

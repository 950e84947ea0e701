/*
 * Passes its whole setup to the shared pattern-totals helper with the three-addend row type
 * WorkNumberAdditionThree1PatternMaster; the call equals that of the plain three-number maze, so
 * carrying additions have to come from the tables that the paths name.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionThreeCarryUpMaze1/NumberAdditionThreeCarryUpMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject::NumberAdditionThreeCarryUpMaze::NumberAdditionThreeCarryUpMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionThreeCarryUpMaze1Controller, NumberAdditionThreeCarryUpMaze1Controller);

Platform::Task<> NumberAdditionThreeCarryUpMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await NumberAdditionMazeWorks::SetupByPatternTotalsAsync<WorkNumberAdditionThree1PatternMaster>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
}

}  // namespace MyProject::NumberAdditionThreeCarryUpMaze::NumberAdditionThreeCarryUpMaze1

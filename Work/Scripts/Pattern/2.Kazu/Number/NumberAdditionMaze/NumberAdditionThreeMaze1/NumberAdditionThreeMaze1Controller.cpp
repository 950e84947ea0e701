/*
 * Passes its whole setup to the shared pattern-totals helper, differing from the two-addend maze
 * in the row type WorkNumberAdditionThree1PatternMaster; the rows at m_formulaMasterTable must
 * therefore fit that type.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionThreeMaze1/NumberAdditionThreeMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject::NumberAdditionThreeMaze::NumberAdditionThreeMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionThreeMaze1Controller, NumberAdditionThreeMaze1Controller);

Platform::Task<> NumberAdditionThreeMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await NumberAdditionMazeWorks::SetupByPatternTotalsAsync<WorkNumberAdditionThree1PatternMaster>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
}

}  // namespace MyProject::NumberAdditionThreeMaze::NumberAdditionThreeMaze1

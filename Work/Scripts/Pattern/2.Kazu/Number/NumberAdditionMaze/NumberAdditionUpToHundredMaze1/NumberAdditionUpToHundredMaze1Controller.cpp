/*
 * Passes its whole setup to the shared pattern-totals helper with the same row type as the plain
 * addition maze; no upper limit is applied to the totals here, so the range follows from the
 * tables that the two paths name.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionUpToHundredMaze1/NumberAdditionUpToHundredMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject::NumberAdditionUpToHundredMaze::NumberAdditionUpToHundredMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToHundredMaze1Controller, NumberAdditionUpToHundredMaze1Controller);

Platform::Task<> NumberAdditionUpToHundredMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await NumberAdditionMazeWorks::SetupByPatternTotalsAsync<WorkNumberAddition1PatternMaster>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
}

}  // namespace MyProject::NumberAdditionUpToHundredMaze::NumberAdditionUpToHundredMaze1

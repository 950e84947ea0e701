/*
 * Makes the same pattern-totals call as the plain addition maze but with true at the end, so that
 * all formula rows reach the result core, which needs additions one above and one below its target
 * as well as those that hit it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionResultMaze/NumberAdditionResultMaze1/NumberAdditionResultMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject::NumberAdditionResultMaze::NumberAdditionResultMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionResultMaze1Controller, NumberAdditionResultMaze1Controller);

Platform::Task<> NumberAdditionResultMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await NumberAdditionMazeWorks::SetupByPatternTotalsAsync<WorkNumberAddition1PatternMaster>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable, true);
}

}  // namespace MyProject::NumberAdditionResultMaze::NumberAdditionResultMaze1

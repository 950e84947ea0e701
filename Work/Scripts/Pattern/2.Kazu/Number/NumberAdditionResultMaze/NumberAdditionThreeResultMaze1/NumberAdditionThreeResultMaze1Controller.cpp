/*
 * Makes the same call as the plain three-number maze but ends it with true, so the result core
 * receives all formula rows and can fill its off-road cells with sums one away from the total it
 * draws from the task.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionResultMaze/NumberAdditionThreeResultMaze1/NumberAdditionThreeResultMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject::NumberAdditionThreeResultMaze::NumberAdditionThreeResultMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionThreeResultMaze1Controller, NumberAdditionThreeResultMaze1Controller);

Platform::Task<> NumberAdditionThreeResultMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await NumberAdditionMazeWorks::SetupByPatternTotalsAsync<WorkNumberAdditionThree1PatternMaster>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable, true);
}

}  // namespace MyProject::NumberAdditionThreeResultMaze::NumberAdditionThreeResultMaze1

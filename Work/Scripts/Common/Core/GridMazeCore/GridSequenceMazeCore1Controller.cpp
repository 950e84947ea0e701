/*
 * Feeds a generated path into the shared maze build by first converting its data to a
 * GridMazeLayout.
 */
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::GridSequenceMazeCore::GridSequenceMazeCore1 {

PLATFORM_REGISTER_COMPONENT(GridSequenceMazeCore1Controller, GridSequenceMazeCore1Controller);

Platform::Task<> GridSequenceMazeCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const NumberMaze1::GridMazeData& gridMazeData,
                                                             std::vector<MazeCellBase*> mazeCells, std::optional<float> overrideScale) {
    // A vector of derived pointers does not convert to a vector of base pointers, so the cells are
    // copied over by iterator range, keeping their order. Nothing is awaited around the build.
    Build(setupData, GridMazeLayout::From(gridMazeData), std::vector<GridMazeCellBase*>(mazeCells.begin(), mazeCells.end()), overrideScale);
    co_return;
}

}  // namespace MyProject::GridSequenceMazeCore::GridSequenceMazeCore1

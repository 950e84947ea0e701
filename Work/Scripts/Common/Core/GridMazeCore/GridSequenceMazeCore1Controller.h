/*
 * Declares the maze core for generated paths and the helper that clones its cells. Clone takes its
 * count and column width from the maze data and its parent and spacing from the controller;
 * SetupAsync then takes cells and the same kind of data and hands both to the base class's Build.
 * Cells and layout should therefore come from the same maze data.
 */
#pragma once
#include <optional>
#include <vector>
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCellBase.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"

namespace MyProject {

class WorkMixPatternSetupData;

namespace GridSequenceMazeCore::GridSequenceMazeCore1 {

// A cell of a generated-path grid maze.
class MazeCellBase : public GridMazeCellBase {};

// The grid maze of a generated path (numbers 1, 2, 3, ...).
class GridSequenceMazeCore1Controller final : public GridMazeCoreBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const NumberMaze1::GridMazeData& gridMazeData,
                                std::vector<MazeCellBase*> mazeCells, std::optional<float> overrideScale = std::nullopt);

private:
    PLATFORM_FIELDS_BASE(GridSequenceMazeCore1Controller, GridMazeCoreBase)
};

namespace MazeCellBaseExtensionMethods {
// T is kept in the result, so a caller gets its own cell type back without a cast. Passing such a
// list to SetupAsync needs a conversion when T is not MazeCellBase itself.
template <class T>
    requires std::derived_from<T, MazeCellBase>
std::vector<T*> Clone(T* self, const NumberMaze1::GridMazeData& gridMazeData, const GridSequenceMazeCore1Controller& coreController) {
    return CloneExtensionMethods::Clone(self, gridMazeData.CellCount(), coreController.Parent(), gridMazeData.Column(), coreController.LayoutSpacing());
}
}  // namespace MazeCellBaseExtensionMethods

}  // namespace GridSequenceMazeCore::GridSequenceMazeCore1
}  // namespace MyProject

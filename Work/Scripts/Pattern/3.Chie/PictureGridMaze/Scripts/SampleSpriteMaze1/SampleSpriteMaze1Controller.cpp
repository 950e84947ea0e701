/*
 * Builds a grid maze in which the road shows one picture of a pattern row and the other cells show
 * different ones. SetupAsync draws the task, pattern and grid, clones the cells, picks the road's
 * picture and lets CellPaths choose a path for each cell. Sprites are loaded once per row picture
 * and found again by path, so the cells and the sample share them. The frame's play-in comes last,
 * once the cells and the sample have their pictures.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SampleSpriteMaze1/SampleSpriteMaze1Controller.h"

#include <algorithm>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/Common/SpritePaths.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SampleSpriteMaze1Controller, SampleSpriteMaze1Controller);

std::vector<std::string> SampleSpriteMaze1Controller::CellPaths(const WorkGridMaze1PatternMaster& grid, const WorkSampleSpriteMaze1PatternMaster& pattern,
                                                                const std::string& correctPath) {
    std::vector<std::string> others;
    // Every entry equal to correctPath is dropped, so the road's picture stays out of the wrong
    // choices even if a row lists it twice. For paths a, b, c with b correct, others is a, c.
    for (const std::string& path : PictureGridMaze::SpritePaths(pattern))
        if (path != correctPath) others.push_back(path);
    return WorkGridMaze1PatternMasterExtensionMethods::CreateDatas3<std::string>(grid, correctPath, others);
}

void SampleSpriteMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                           const WorkGridMaze1PatternMasterTableObject& grids) {
    PictureGridMaze::CheckDirectoryTasks(table, tableName, patterns, grids);
}

Platform::Task<> SampleSpriteMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkSampleSpriteMaze1PatternMaster& pattern = DrawPattern(task);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    // This list fixes the index order: sprites is filled in the same order, so a position found
    // here is valid there.
    const std::vector<std::string> rowPaths = PictureGridMaze::SpritePaths(pattern);
    const std::string correctPath = Sorvel::EnumerableExtensionMethods::ElementAtRandom(rowPaths);
    const std::vector<std::string> paths = CellPaths(grid, pattern, correctPath);
    // Each picture of the row once, in row order; the cells share them.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    for (const std::string& path : rowPaths) sprites.push_back(co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(path, this));
    // Takes only paths from rowPaths. With a, b, c the path b gives index 1, while an unknown path
    // would give index 3, past the end of sprites.
    auto spriteOf = [&](const std::string& path) {
        return sprites[static_cast<size_t>(std::find(rowPaths.begin(), rowPaths.end(), path) - rowPaths.begin())];
    };
    // Cells and paths both follow the order of the same grid, so one index serves both.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(spriteOf(paths[i]));
    m_sampleSpriteRenderer->SetSprite(spriteOf(correctPath));

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // A vector of derived pointers does not convert to a vector of base pointers, so the cells are
    // copied into a new one.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                                            title.text, title.voices,
                                            GridMazeWorkFrame::PairScale(grid, m_overrideScale32, m_overrideScale43));
}

}  // namespace MyProject

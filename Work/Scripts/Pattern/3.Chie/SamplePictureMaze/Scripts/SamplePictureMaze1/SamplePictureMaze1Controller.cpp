/*
 * Builds a maze in which one of two pictures marks the road and the other fills the remaining
 * cells, and checks the tables behind it. SetupAsync draws a pattern row and a grid row, shuffles
 * the pattern's picture paths, clones the cells from the scene's source, and gives each its sprite
 * and one common material before the frame plays the maze in. The shuffle alone decides which
 * picture is the sample, so cells and sample must read the same two sprite indices.
 */
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/SamplePictureMaze1/SamplePictureMaze1Controller.h"

#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SamplePictureMaze1::MazeCell, SamplePictureMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(SamplePictureMaze1Controller, SamplePictureMaze1Controller);

namespace SamplePictureMaze1 {

void MazeCell::Setup(std::shared_ptr<Platform::Sprite> sprite, std::shared_ptr<Platform::Material> material) {
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_spriteRenderer->SetMaterial(std::move(material));
}

void MazeCell::DoOnHit(Platform::Collider2D*) { GridMazeCore::GridMazeCore1::PlayPictureHit(this); }

}  // namespace SamplePictureMaze1

void SamplePictureMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                            const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        // The pattern id is added to the frame's own prefix, so a failed check names both the task
        // and the pattern row.
        for (const WorkSamplePictureMaze1PatternMaster* pattern : GridMazeWorkFrame::PatternRowsOf(task, patterns, 1, where)) {
            SamplePictureUtils::CheckPattern(*pattern, where + "pattern " + std::to_string(pattern->PatternId()) + ": ");
        }
    });
}

Platform::Task<> SamplePictureMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkSamplePictureMaze1PatternMaster& pattern = DrawPattern(task);
    std::vector<std::string> paths = pattern.SpritePaths();
    // Shuffles a local vector, so that either picture can become the sample. If paths {a, b} turn
    // into {b, a}, a lands at index 1 and marks the road, while b fills the other cells.
    Sorvel::EnumerableExtensionMethods::Shuffle(paths);
    const std::shared_ptr<Platform::Material> material = m_utils.CreateMaterial(this, pattern);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<SamplePictureMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    // Picture 1 is the sample's and the road's, picture 0 the other cells'.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Loaded one after the other in path order, so sprites[i] belongs to paths[i]. Indices 0 and 1
    // are read below, which means a pattern needs at least two paths.
    for (const std::string& path : paths) sprites.push_back(co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(path, this));
    const std::vector<std::shared_ptr<Platform::Sprite>> datas =
        WorkGridMaze1PatternMasterExtensionMethods::CreateDatas2(grid, sprites[1], sprites[0]);
    // Cells and datas are paired by index alone, so both must follow the grid's cell order and
    // datas must hold an entry for each cell.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(datas[i], material);
    m_sampleSpriteRenderer->SetSprite(sprites[1]);
    m_sampleSpriteRenderer->SetMaterial(material);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                                            title.text, title.voices,
                                            GridMazeWorkFrame::SingleScale(task, m_overrideScale));
}

}  // namespace MyProject

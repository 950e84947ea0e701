/*
 * Builds a maze in which one picture fills every cell and only its left-right flip tells the road
 * from the rest. Validate runs when the tables arrive and rejects tasks whose patterns lack a
 * catalogue picture. SetupAsync then draws a pattern and a stored grid, clones the cells, tosses a
 * coin for the road's flip, and gives cells and sample the same sprite. The frame's PlayInAsync
 * finishes by passing title, cells and scale to the maze core. The flip list and the cell list are
 * matched by index, so both must follow the grid's cell order.
 */
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Scripts/SampleFlipMaze1/SampleFlipMaze1Controller.h"

#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SampleFlipMaze1::MazeCell, SampleFlipMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(SampleFlipMaze1Controller, SampleFlipMaze1Controller);

namespace SampleFlipMaze1 {

void MazeCell::Setup(bool isFlip, std::shared_ptr<Platform::Sprite> sprite) {
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_spriteRenderer->SetFlipX(isFlip);
}

void MazeCell::DoOnHit(Platform::Collider2D*) { GridMazeCore::GridMazeCore1::PlayPictureHit(this); }

}  // namespace SampleFlipMaze1

// Numbers above zero are road cells. With numbers 1, 0, 2 and isCorrectFlip true the result is
// true, false, true; with false it is the exact reverse.
std::vector<bool> SampleFlipMaze1Controller::CellFlips(const WorkGridMaze1PatternMaster& grid, bool isCorrectFlip) {
    std::vector<bool> flips;
    flips.reserve(grid.Grid().size());
    for (int n : grid.Grid()) flips.push_back(n > 0 ? isCorrectFlip : !isCorrectFlip);
    return flips;
}

// Uses the two scales set on the template; a size other than 3 by 2 or 4 by 3 gets nullopt.
std::optional<float> SampleFlipMaze1Controller::ScaleFor(const IHasColumnRow& size) const {
    return GridMazeWorkFrame::PairScale(size, m_overrideScale32, m_overrideScale43);
}

void SampleFlipMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                         const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        // The 1 asks for at least one pattern row, and where opens the message with table and
        // task.
        for (const WorkSampleFlipMaze1PatternMaster* pattern : GridMazeWorkFrame::PatternRowsOf(task, patterns, 1, where)) {
            // The lookup that may return null is used here so that the error can name the task and
            // pattern as well as the picture id.
            if (!CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(pattern->CommonSpriteId())) {
                throw Platform::InvalidOperationException(where + "pattern " + std::to_string(pattern->PatternId()) + ": no catalogue picture " +
                                                          pattern->CommonSpriteId());
            }
        }
    });
}

Platform::Task<> SampleFlipMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // TaskRow must come first: it loads the pattern and grid tables that DrawPattern and DrawGrid
    // dereference.
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkSampleFlipMaze1PatternMaster& pattern = DrawPattern(task);
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());
    if (!picture) throw Platform::InvalidOperationException(m_patternMasterTable + ": no catalogue picture " + pattern.CommonSpriteId());
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);

    std::vector<SampleFlipMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());
    // The coin toss keeps the sample from facing the same way each time. The one value drives both
    // the cells and the sample, which keeps them in agreement.
    const bool isCorrectFlip = Sorvel::RandomUtils::FalseOrTrue();
    // The sprite is loaded once and shared by the cells and the sample, so the flip is the only
    // difference between them.
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);
    const std::vector<bool> flips = CellFlips(grid, isCorrectFlip);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(flips[i], sprite);
    m_sampleSpriteRenderer->SetSprite(sprite);
    // The sample takes the road's flip, which makes it the clue to the cells to follow.
    m_sampleSpriteRenderer->SetFlipX(isCorrectFlip);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // The core takes base-class pointers, so the cell list is copied into a vector of that type.
    // The pointers still refer to the same cells.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices, ScaleFor(grid));
}

}  // namespace MyProject

#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SampleSpriteMaze3/SampleSpriteMaze3Controller.h"

#include <vector>
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SampleSpriteMaze3Controller, SampleSpriteMaze3Controller);

void SampleSpriteMaze3Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                           const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckCataloguePairTasks(table, tableName, patterns, grids);
}

Platform::Task<> SampleSpriteMaze3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkSampleSpriteMaze3PatternMaster& pattern = DrawPattern(task);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await GridMazeWorkFrame::LoadPairInRandomOrderAsync(pattern.CommonSpriteId1(), pattern.CommonSpriteId2(), this);
    const auto cellSprites = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas2(grid, sprites[1], sprites[0]);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(cellSprites[i]);
    m_sampleSpriteRenderer->SetSprite(sprites[1]);

    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                                            GridMazeWorkFrame::SAME_PICTURE_TITLE, GridMazeWorkFrame::SAME_PICTURE_TITLE_VOICE,
                                            GridMazeWorkFrame::PairScale(grid, m_overrideScale32, m_overrideScale43));
}

}  // namespace MyProject

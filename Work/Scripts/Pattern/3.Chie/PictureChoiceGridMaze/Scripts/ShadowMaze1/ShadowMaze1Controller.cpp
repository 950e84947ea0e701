#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/ShadowMaze1/ShadowMaze1Controller.h"

#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ShadowMaze1::MazeCell, ShadowMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(ShadowMaze1Controller, ShadowMaze1Controller);

namespace ShadowMaze1 {

void MazeCell::Setup(const std::shared_ptr<Platform::Sprite>& sprite) {
    m_spriteRenderer->SetSprite(sprite);
    m_shadowSpriteRenderer->SetSprite(sprite);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shadowSpriteRenderer.Get());
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_shadowSpriteRenderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace ShadowMaze1

void ShadowMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                     const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckCataloguePairTasks(table, tableName, patterns, grids);
}

Platform::Task<> ShadowMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkShadowMaze1PatternMaster& pattern = DrawPattern(task);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<ShadowMaze1::MazeCell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await GridMazeWorkFrame::LoadPairInRandomOrderAsync(pattern.CommonSpriteId1(), pattern.CommonSpriteId2(), this);
    const auto cellSprites = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas2(grid, sprites[1], sprites[0]);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(cellSprites[i]);
    m_sampleSpriteRenderer->SetSprite(sprites[1]);

    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), TITLE, TITLE_VOICE,
                                            GridMazeWorkFrame::PairScale(task, m_overrideScale32, m_overrideScale43));
}

}  // namespace MyProject

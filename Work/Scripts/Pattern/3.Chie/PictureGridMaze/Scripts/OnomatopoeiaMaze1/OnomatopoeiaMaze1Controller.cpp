/*
 * Builds a maze whose road cells show sound words with their pictures and whose other cells show
 * catalogue pictures with their names. SetupAsync draws a grid, clones the cells, picks as many
 * words and pictures as the grid needs, loads both sets of sprites and hands each cell its data
 * before the maze is played in. The cells share one voice player, used when the cursor enters
 * them. Validate checks the tables for the counts that SetupAsync relies on when it draws.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/OnomatopoeiaMaze1/OnomatopoeiaMaze1Controller.h"

#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

// Other mazes also call their cell class MazeCell, each in its own namespace, so the registered
// name carries the maze's name as well.
PLATFORM_REGISTER_COMPONENT(OnomatopoeiaMaze1::MazeCell, OnomatopoeiaMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(OnomatopoeiaMaze1Controller, OnomatopoeiaMaze1Controller);

namespace OnomatopoeiaMaze1 {

// Must run before the cursor can enter the cell, since DoOnHit speaks with the player and file
// name stored here. The shared pointer keeps the player alive as long as a cell holds it.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const MazeCellData& data) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_voiceFileName = data.VoiceFileName;
    m_text = data.Text;
    m_nameText->SetText(data.Text);
    SetSpriteComponentExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), data.Sprite);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_nameText.Get());
    // Without a player the jump is skipped along with the voice, while the hop and the red word
    // above still happen.
    if (m_workVoicePlayer) CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_nameText.Get(), m_workVoicePlayer.get(), m_voiceFileName, std::nullopt, true);
}

}  // namespace OnomatopoeiaMaze1

std::vector<const CommonSpriteMaster*> OnomatopoeiaMaze1Controller::OffRoadPictures() { return CharacterPictureMaze::Named(false); }

void OnomatopoeiaMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                           const WorkGridMaze1PatternMasterTableObject& grids) {
    // Counted once, outside the callback, because the pool is the same for all the tasks.
    const size_t pictures = OffRoadPictures().size();
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids& sized, const std::string& where) {
        // Called for its check alone: the rows it returns are dropped. Asking for as many patterns
        // as the longest road means that whichever grid of the size is drawn, its road can be
        // filled with different words.
        GridMazeWorkFrame::PatternRowsOf(task, patterns, static_cast<size_t>(GridMazeWorkFrame::LongestPath(sized)), where);
        for (const WorkGridMaze1PatternMaster* grid : sized) {
            // Cells off the road are the cell count less the road's length. A grid of 12 cells
            // with a road of 7 leaves 5, so a pool of 5 pictures passes and one of 4 throws.
            if (static_cast<size_t>(grid->CellCount() - grid->MaxNumber()) > pictures) {
                throw Platform::InvalidOperationException(where + "grid " + std::to_string(grid->PatternId()) + " has more other cells than the " +
                                                          std::to_string(pictures) + " catalogue pictures");
            }
        }
    });
}

Platform::Task<> OnomatopoeiaMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const std::vector<const CommonSpriteMaster*> candidates = OffRoadPictures();
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    // The grid is drawn before the words and pictures because its road length decides how many of
    // each are needed.
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<OnomatopoeiaMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    const std::vector<const WorkOnomatopoeia1PatternMaster*> words = DrawPatterns(task, grid.MaxNumber());
    const std::vector<const CommonSpriteMaster*> others = UsedCommonSpriteManager::UnusedElementsAtRandom(candidates, grid.CellCount() - grid.MaxNumber());
    // The order of the two lists matters: the sprites come back in the same nesting, so sprites[0]
    // belongs to the words and sprites[1] to the other pictures.
    std::vector<std::vector<const ILoadableSprite*>> loadables{ILoadableSpriteExtensionMethods::AsLoadable(words),
                                                              ILoadableSpriteExtensionMethods::AsLoadable(others)};
    const std::vector<std::vector<std::shared_ptr<Platform::Sprite>>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(loadables), this);

    std::vector<OnomatopoeiaMaze1::MazeCellData> correct, incorrect;
    // The index i pairs a word with its own sprite, so neither list may be reordered or filtered
    // between the loading and this point. Road cells speak the short voice file, the others the
    // catalogue's voice file.
    for (size_t i = 0; i < words.size(); ++i) correct.push_back({words[i]->Onomatopoeia(), words[i]->ShortVoiceFileName(), sprites[0][i]});
    for (size_t i = 0; i < others.size(); ++i) incorrect.push_back({others[i]->Name(), others[i]->VoiceFileName(), sprites[1][i]});
    // Spreads the two lists over the grid, the first on the road and the second on the rest,
    // giving one entry per cell. The loop below matches datas[i] to cells[i] by index.
    const std::vector<OnomatopoeiaMaze1::MazeCellData> datas =
        WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<OnomatopoeiaMaze1::MazeCellData>(grid, correct, incorrect);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(workVoicePlayer, datas[i]);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices,
                                            GridMazeWorkFrame::SingleScale(grid, m_overrideScale));
}

}  // namespace MyProject

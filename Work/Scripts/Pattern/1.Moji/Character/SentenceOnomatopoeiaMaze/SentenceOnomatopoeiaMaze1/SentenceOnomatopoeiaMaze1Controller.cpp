/*
 * Sets up a maze of pictures with sound words, where the road runs through the cells whose word
 * fits the picture. SetupAsync fetches the tables, has the task table validated, chooses a grid
 * and deals a pattern row to each cell, then loads the pictures and fills the cells. The lists of
 * rows, sounds, sprites and cells all follow the grid's cell order and are read with one index.
 * Validate rules out missing sounds and unusable wrong words, which lets the setup use the rows
 * without further checks. GridMazeWorkFrame runs the maze from there.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/SentenceOnomatopoeiaMaze/SentenceOnomatopoeiaMaze1/SentenceOnomatopoeiaMaze1Controller.h"

#include <algorithm>
#include <utility>
#include <vector>
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceOnomatopoeiaMaze1::MazeCell, SentenceOnomatopoeiaMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(SentenceOnomatopoeiaMaze1Controller, SentenceOnomatopoeiaMaze1Controller);

namespace SentenceOnomatopoeiaMaze1 {

// The cell keeps the addresses of both rows, not copies, so the tables must live as long as the
// cell. The voice player is shared by all cells of the maze.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const WorkSentenceOnomatopoeiaMaze1PatternMaster& pattern,
                     const WorkOnomatopoeia1PatternMaster& onomatopoeia, std::shared_ptr<Platform::Sprite> sprite) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_patternMaster = &pattern;
    m_onomatopoeiaPatternMaster = &onomatopoeia;
    SetSpriteComponentExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    // The picture is always the one of the fitting sound; only the text differs. A cell off the
    // road draws one of the pattern's wrong words, and the empty string is the fallback for a
    // pattern that lists none.
    m_nameText->SetText(isCorrect ? onomatopoeia.Onomatopoeia()
                                  : Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern.IncorrectOnomatopoeias(), std::string()));
}

// The word jumps only together with its voice, so a cell without a player or a sound row still
// turns red and plays the picture's effect, but does no more.
void MazeCell::DoOnHit(Platform::Collider2D*) {
    SetColorComponentExtensionMethods::MarkAsRed2(m_nameText.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    // Only road cells are entered, so only the fitting word is ever spoken.
    if (m_workVoicePlayer && m_onomatopoeiaPatternMaster)
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_nameText.Get(), m_workVoicePlayer.get(), m_onomatopoeiaPatternMaster->ShortVoiceFileName(),
                                                             std::nullopt, true);
}

}  // namespace SentenceOnomatopoeiaMaze1

namespace {

using Controller = SentenceOnomatopoeiaMaze1Controller;
using Pattern = WorkSentenceOnomatopoeiaMaze1PatternMaster;
using Sound = WorkOnomatopoeia1PatternMaster;

// Follows the pattern's reference to its sound row. Null means there is no such row; Validate
// turns that into an error, and SetupAsync relies on it when it dereferences the result.
const Sound* SoundOf(const Controller::SoundTable& sounds, const Pattern& pattern) {
    return IHasPatternIdMasterExtensionMethods::FindByPatternId(sounds.All(), pattern.OnomatopoeiaPatternId());
}

}  // namespace

std::optional<float> Controller::ScaleFor(const IHasColumnRow& size) const { return GridMazeWorkFrame::SingleScale(size, m_overrideScale); }

// Throws at the first row that fails, with the task and the pattern named in the message. The
// wrong words are compared with the fitting one, so the sound row has to be found first.
void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const SoundTable& sounds,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        // Every cell a different picture: the road draws its rows at once, the rest takes one each.
        const auto cells = static_cast<size_t>(task.Column() * task.Row());
        // A task of 4 columns and 3 rows passes 12 here, one pattern row for each cell.
        const std::vector<const Pattern*> rows = GridMazeWorkFrame::PatternRowsOf(task, patterns, cells, where);
        for (const Pattern* pattern : rows) {
            const std::string name = "pattern " + std::to_string(pattern->PatternId());
            const Sound* sound = SoundOf(sounds, *pattern);
            if (!sound) throw Platform::InvalidOperationException(where + name + " has no sound word " + std::to_string(pattern->OnomatopoeiaPatternId()));
            const auto& wrong = pattern->IncorrectOnomatopoeias();
            // With an empty list a cell off the road would fall back to a blank word, which gives
            // the road away.
            if (wrong.empty()) throw Platform::InvalidOperationException(where + name + " has no word that does not fit");
            // If the fitting word were among the wrong ones, a cell off the road could show a
            // right word and look like part of the road.
            if (std::find(wrong.begin(), wrong.end(), sound->Onomatopoeia()) != wrong.end())
                throw Platform::InvalidOperationException(where + name + " lists its fitting word " + sound->Onomatopoeia() + " as not fitting");
        }
    });
}

// setupData is a reference and is read again after the sprites have loaded, so the caller must
// keep it alive until the task is done.
Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    // The three tables are fetched before the task row, because the check passed to FindTaskRow
    // captures them by reference.
    const PatternTable& patterns = setupData.Tables().Get<Pattern>("patterns");
    const SoundTable& sounds = setupData.Tables().Get<Sound>("sounds");
    const WorkGridMaze1PatternMasterTableObject& grids = setupData.Tables().GetObject<WorkGridMaze1PatternMasterTableObject>("grids");
    const WorkTaskMazeMaster& task = KanaTaskTable::FindTaskRow<WorkTaskMazeMaster>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, patterns, sounds, grids); });
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(grids.GetPatternMasters(task));
    std::vector<SentenceOnomatopoeiaMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, *m_coreController.Get());

    // The task's rows, each once; the road's drawn without repeat in this work scene, in draw order.
    const std::string where = GridMazeWorkFrame::Where(setupData.Row().TablePath("tasks"), task.TaskId());
    const std::vector<const Pattern*> all = GridMazeWorkFrame::PatternRowsOf(task, patterns, 1, where);
    // A road of five cells asks for five ids not yet used, and each is looked up among the task's
    // own rows.
    const std::vector<const Pattern*> road =
        IHasPatternIdMasterExtensionMethods::FindByPatternIds(all, UsedPatternIds::GetUnusedPatternIds(task, grid.MaxNumber()));
    // One row for each cell in grid order: the drawn rows go to the road cells, and the task's
    // other rows fill the rest.
    const std::vector<const Pattern*> datas = GridMazeWorkFrame::RoadAndOthers(grid, road, all, where);
    std::vector<const Sound*> shown;
    // Validate has made sure that each of these patterns has a sound, so no null gets into the
    // list that is dereferenced below.
    for (const Pattern* data : datas) shown.push_back(SoundOf(sounds, *data));

    // The pictures belong to the sound rows, not to the patterns. They are loaded in the order of
    // shown, so sprites[i] is the picture for cell i, and the cells are filled only when all have
    // arrived.
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(shown.begin(), shown.end()), this);
    // A number other than 0 in the grid marks a road cell. A cell with 3 shows its fitting word, a
    // cell with 0 one of the wrong words.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(workVoicePlayer, grid.Grid()[i] != 0, *datas[i], *shown[i], sprites[i]);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // Comes last because it hands over the filled cells; they are copied into a vector of base
    // pointers, the type the frame takes.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, *m_coreController.Get(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices, ScaleFor(grid));
}

}  // namespace MyProject

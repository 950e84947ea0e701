/*
 * Builds a grid maze of pictures with words, where the word fits its picture only on the road.
 * SetupAsync picks a task and a stored grid, clones the cells, puts the pattern rows into cell
 * order, loads their sprites, fills the cells and hands them to the frame to play in. Cells, rows,
 * sprites and the grid's flat array share one index, and that shared order is what puts a fitting
 * word on a road cell. Afterwards each cell reacts by itself when it is entered.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/PictureWordMaze/PictureWordMaze1/PictureWordMaze1Controller.h"

#include <algorithm>
#include <utility>
#include <vector>
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"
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
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PictureWordMaze1::MazeCell, PictureWordMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(PictureWordMaze1Controller, PictureWordMaze1Controller);

namespace PictureWordMaze1 {

// Keeps the address of the pattern, not a copy, so the table must outlive the cell. The voice
// player is shared between the cells.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const WorkPictureWordMaze1PatternMaster& pattern,
                     std::shared_ptr<Platform::Sprite> sprite) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_patternMaster = &pattern;
    SetSpriteComponentExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    // Off the road each cell draws its own word from the pattern's wrong ones; Validate demands at
    // least one.
    m_nameText->SetText(isCorrect ? pattern.Word() : Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern.IncorrectWords(), std::string()));
}

// What entered does not matter, so the collider is left unnamed. Until Setup has run, the player
// and the pattern are null and the spoken jump is skipped.
void MazeCell::DoOnHit(Platform::Collider2D*) {
    SetColorComponentExtensionMethods::MarkAsRed2(m_nameText.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    // Only road cells are entered, so only the fitting word is ever spoken.
    if (m_workVoicePlayer && m_patternMaster)
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_nameText.Get(), m_workVoicePlayer.get(), m_patternMaster->VoiceFileName(), std::nullopt,
                                                             true);
}

}  // namespace PictureWordMaze1

namespace {

using Controller = PictureWordMaze1Controller;
using Pattern = WorkPictureWordMaze1PatternMaster;

// Collects pointers into the table instead of copies, so the result is valid only as long as the
// table's rows stay in place.
std::vector<const Pattern*> AllRows(const Controller::PatternTable& patterns) {
    std::vector<const Pattern*> rows;
    for (const Pattern& p : patterns) rows.push_back(&p);
    return rows;
}

}  // namespace

std::optional<float> Controller::ScaleFor(const IHasColumnRow& size) const { return GridMazeWorkFrame::SingleScale(size, m_overrideScale); }

// The pattern rows are checked inside the task callback, so their messages also start with the
// task being checked. They do not depend on the task, so a bad pattern already shows at the first
// one.
void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkGridMazeMaster& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        // Every cell a different picture: the road draws its rows at once, the rest takes one each.
        const auto cells = static_cast<size_t>(task.Column() * task.Row());
        // A task of 4 columns and 5 rows needs 20 patterns: 20 pass, 19 throw.
        if (patterns.All().size() < cells) {
            throw Platform::InvalidOperationException(where + std::to_string(patterns.All().size()) + " pictures for " + std::to_string(cells) +
                                                      " cells");
        }
        for (const Pattern& pattern : patterns) {
            const std::string name = "pattern " + std::to_string(pattern.PatternId());
            const auto& wrong = pattern.IncorrectWords();
            if (wrong.empty()) throw Platform::InvalidOperationException(where + name + " has no word that does not fit");
            // Otherwise a cell off the road could draw the fitting word and look like part of the
            // road.
            if (std::find(wrong.begin(), wrong.end(), pattern.Word()) != wrong.end())
                throw Platform::InvalidOperationException(where + name + " lists its fitting word " + pattern.Word() + " as not fitting");
        }
    });
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The controller has no member for the player; the shared pointers held by the cells keep it
    // in use after this method ends.
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const PatternTable& patterns = setupData.Tables().Get<Pattern>("patterns");
    const WorkGridMaze1PatternMasterTableObject& grids = setupData.Tables().GetObject<WorkGridMaze1PatternMasterTableObject>("grids");
    const WorkGridMazeMaster& task = KanaTaskTable::FindTaskRow<WorkGridMazeMaster>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, patterns, grids); });
    // Dereferenced without a test, which relies on the rule in Validate that each task has a
    // stored grid of its size.
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(grids.GetPatternMasters(task));
    std::vector<PictureWordMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, *m_coreController.Get());

    const std::vector<const Pattern*> all = AllRows(patterns);
    // The road gets the MaxNumber() rows drawn here and the other cells are filled from all. The
    // result has to be in cell order, because the loop below pairs datas[i] with grid.Grid()[i].
    const std::vector<const Pattern*> datas = GridMazeWorkFrame::RoadAndOthers(grid, UsedPatternMasters::Get(all, grid.MaxNumber()), all,
                                                                               GridMazeWorkFrame::Where(setupData.Row().TablePath("tasks"), task.TaskId()));

    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(datas.begin(), datas.end()), this);
    // Zero in the grid means off the road. For values 1, 2, 0, 3 the cells 0, 1 and 3 show their
    // fitting word and cell 2 a wrong one.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(workVoicePlayer, grid.Grid()[i] != 0, *datas[i], sprites[i]);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // Comes last because the cells must be filled before they are shown. A vector of derived
    // pointers does not convert to one of base pointers, so a new vector is built from the range.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, *m_coreController.Get(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices, ScaleFor(grid));
}

}  // namespace MyProject

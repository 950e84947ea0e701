/*
 * Runs a grid maze of pictures, where road cells carry the picture's own word and the other cells
 * a wrong one. SetupAsync clones the cells, picks a pattern row for each, finds the word rows,
 * loads their pictures, and only then fills the cells and awaits PlayInAsync. Cells, pattern rows,
 * word rows and sprites are parallel lists joined by index, so their order must not change on the
 * way. Validate makes the same row and word lookups beforehand, so that bad table data is reported
 * with its task.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiSpriteMaze1/KanjiSpriteMaze1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiSpriteMaze1::MazeCell, KanjiSpriteMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(KanjiSpriteMaze1Controller, KanjiSpriteMaze1Controller);

namespace {

using Controller = KanjiSpriteMaze1Controller;
using Pattern = WorkKanjiSpriteMaze1PatternMaster;

}  // namespace

namespace KanjiSpriteMaze1 {

// The picture and kanjiWord belong to the row's true word in either case; isCorrect changes only
// the text shown with them.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const Pattern& pattern,
                     const std::shared_ptr<Platform::Sprite>& sprite, const KanjiWordMaster& kanjiWord) {
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    // The draw leaves out the row's own word, so a row may list it among the wrong ones. For 学校
    // with the wrong words 学校 and 学生, a cell off the road shows 学生.
    const std::string shown =
        isCorrect ? pattern.KanjiWord() : Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(pattern.IncorrectKanjiWords(), pattern.KanjiWord());
    Keep(std::move(workVoicePlayer), kanjiWord, shown, {});
}

}  // namespace KanjiSpriteMaze1

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeCharactersMaster& task, const GridMazeWorkFrame::Grids&,
                                                               const std::string& where) {
        const std::vector<const Pattern*> rows = KanjiGridMazeRows::FirstRowOfEachWord(patterns, KanjiGridMazeRows::TaskKanjis(task), where);
        // Each word counts once here, however many pattern rows it has, because only its first row
        // is a candidate.
        KanjiGridMazeRows::CheckFillsCells(rows.size(), task, where);
        for (const Pattern* row : rows) {
            const std::string name = "pattern " + row->KanjiWord() + " ";
            // Only the check is wanted, so the result is dropped. SetupAsync repeats the lookup to
            // get the word whose picture it loads.
            KanjiGridMazeRows::WordWithPicture(row->KanjiWord(), where);
            const auto& wrong = row->IncorrectKanjiWords();
            // none_of is also true for an empty list, so this refuses both a row without wrong
            // words and a row that lists nothing but its own word.
            if (std::none_of(wrong.begin(), wrong.end(), [&](const std::string& w) { return w != row->KanjiWord(); }))
                throw Platform::InvalidOperationException(where + name + "has no wrong word but its own");
            // The draw can pick any wrong word other than the row's own, so one fitting word does
            // not make up for a long one.
            for (const std::string& word : wrong)
                if (!KanjiGridMazeRows::FitsACell(word))
                    throw Platform::InvalidOperationException(where + name + "has a wrong word " + word + " longer than six characters");
            // The row's own word is what a road cell shows, so it has to fit as well.
            if (!KanjiGridMazeRows::FitsACell(row->KanjiWord()))
                throw Platform::InvalidOperationException(where + name + "is longer than six characters");
        }
    });
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeCharactersMaster& task = TaskRow(setupData);
    const std::string where = GridMazeWorkFrame::Where(m_masterTable, task.TaskId());
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<KanjiSpriteMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, Core());

    // One row per word keeps a word with several pattern rows from entering the candidates, and so
    // the maze, more than once through them.
    const std::vector<const Pattern*> candidates = KanjiGridMazeRows::FirstRowOfEachWord(Patterns(), KanjiGridMazeRows::TaskKanjis(task), where);
    // As many rows as grid.MaxNumber() are drawn for the road, and RoadAndOthers fills the
    // remaining cells from the candidates. The result is in cell order, which the lists below take
    // over.
    const std::vector<const Pattern*> datas =
        GridMazeWorkFrame::RoadAndOthers(grid, UsedPatternMasters::Get(candidates, grid.MaxNumber()), candidates, where);
    std::vector<const KanjiWordMaster*> words;
    // Built in the order of datas, so words[i] is the word of datas[i]. The list holds pointers to
    // the word rows, not copies.
    for (const Pattern* data : datas) words.push_back(&KanjiGridMazeRows::WordWithPicture(data->KanjiWord(), where));
    // The setup waits here until the pictures are loaded, so no cell is filled before its sprite
    // is there.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(words), this);
    // A grid number other than 0 puts the cell on the road. The voice player is copied, not moved,
    // since each further cell needs it too.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(workVoicePlayer, grid.Grid()[i] != 0, *datas[i], sprites[i], *words[i]);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // The cells are handed over as base pointers in a new vector, because a vector of MazeCell
    // pointers does not convert by itself.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text, title.voices,
                                            GridMazeWorkFrame::SingleScale(grid, m_overrideScale));
}

}  // namespace MyProject

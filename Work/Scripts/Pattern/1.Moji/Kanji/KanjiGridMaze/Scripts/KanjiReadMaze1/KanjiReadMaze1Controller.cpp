/*
 * Runs a grid maze of kanji with readings, where road cells show the right reading and the other
 * cells a wrong one. SetupAsync clones the cells, lines the pattern rows up with them by index,
 * gives each cell its row and the voice of the right reading, and then awaits PlayInAsync. A cell
 * keeps what it was given until DoOnHit needs it. Validate selects rows with the same RowsOf call
 * as the setup, so it tests the rows that the maze will draw from.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiReadMaze1/KanjiReadMaze1Controller.h"

#include <algorithm>
#include <utility>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiReadMaze1::MazeCell, KanjiReadMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(KanjiReadMaze1Controller, KanjiReadMaze1Controller);

namespace KanjiReadMaze1 {

// The cell stores the addresses of pattern and kanjiVoice, not copies, so both rows must outlive
// it. The voice player is shared and stays alive as long as a cell holds it.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const WorkKanjiReadMaze1PatternMaster& pattern,
                     const KanjiVoiceMaster& kanjiVoice) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_kanjiVoiceMaster = &kanjiVoice;
    m_patternMaster = &pattern;
    // Off the road a reading is drawn at random from the row's wrong ones. The empty string is the
    // fallback of the draw, which Validate keeps out of use by refusing an empty list.
    m_hiraganaText->SetText(isCorrect ? pattern.Ruby() : Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern.IncorrectRubies(), std::string()));
    m_kanjiText->SetText(pattern.Kanji());
}

// The reaction is the same on and off the road, and the collider is not looked at. The voice
// belongs to the right reading even when the cell shows a wrong one, so the player hears what the
// kanji really says.
void MazeCell::DoOnHit(Platform::Collider2D*) {
    SetColorComponentExtensionMethods::MarkAsRed2(m_hiraganaText.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_kanjiText.Get());
    // Both are null until Setup has run; a hit before that only changes the colours.
    if (m_workVoicePlayer && m_kanjiVoiceMaster)
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_hiraganaText.Get(), m_workVoicePlayer.get(), m_kanjiVoiceMaster->VoiceFileName(), std::nullopt,
                                                             true);
}

}  // namespace KanjiReadMaze1

namespace {

using Controller = KanjiReadMaze1Controller;
using Pattern = WorkKanjiReadMaze1PatternMaster;

}  // namespace

std::optional<float> Controller::ScaleFor(const IHasColumnRow& size) const { return GridMazeWorkFrame::SingleScale(size, m_overrideScale); }

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeCharactersMaster& task, const GridMazeWorkFrame::Grids&,
                                                               const std::string& where) {
        const std::vector<const Pattern*> rows = KanjiGridMazeRows::RowsOf(patterns, KanjiGridMazeRows::TaskKanjis(task), where);
        // The road draws its rows at once and every other cell takes a different one.
        const auto cells = static_cast<size_t>(task.Column() * task.Row());
        // A task of 4 columns and 3 rows has 12 cells: 12 rows pass and 11 throw.
        if (rows.size() < cells)
            throw Platform::InvalidOperationException(where + std::to_string(rows.size()) + " kanji rows for " + std::to_string(cells) + " cells");
        for (const Pattern* row : rows) {
            // Called for its check alone, and the result is dropped. SetupAsync makes the same
            // lookup for each cell, so a missing voice shows up here first.
            KanjiGridMazeRows::VoiceOf(row->Kanji(), row->Ruby(), where);
            const std::string name = "pattern " + std::to_string(row->PatternId()) + " " + row->Kanji();
            const auto& wrong = row->IncorrectRubies();
            if (wrong.empty()) throw Platform::InvalidOperationException(where + name + " has no wrong reading");
            // The random draw could otherwise put the right reading on a cell off the road, which
            // would then look like part of it.
            if (std::find(wrong.begin(), wrong.end(), row->Ruby()) != wrong.end())
                throw Platform::InvalidOperationException(where + name + " lists its reading " + row->Ruby() + " as wrong");
        }
    });
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeCharactersMaster& task = TaskRow(setupData);
    const std::string where = GridMazeWorkFrame::Where(m_masterTable, task.TaskId());
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<KanjiReadMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, Core());

    // These candidates serve twice below: the road's rows are drawn from them, and the remaining
    // cells are filled from them.
    const std::vector<const Pattern*> candidates = KanjiGridMazeRows::RowsOf(Patterns(), KanjiGridMazeRows::TaskKanjis(task), where);
    // The road's rows are drawn first, as many as grid.MaxNumber(), and RoadAndOthers then gives
    // one row per cell in cell order. In a grid of 12 cells holding the numbers 1 to 5 and seven
    // zeros, five rows are drawn for the road and seven cells take others.
    const std::vector<const Pattern*> datas =
        GridMazeWorkFrame::RoadAndOthers(grid, UsedPatternMasters::Get(candidates, grid.MaxNumber()), candidates, where);
    // The index ties the cell, its grid number and its row together, so the three lists must keep
    // the same order. A number other than 0 means road: with 1, 2, 0, 3 the cells 0, 1 and 3 get
    // their right reading and cell 2 a wrong one.
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->Setup(workVoicePlayer, grid.Grid()[i] != 0, *datas[i], KanjiGridMazeRows::VoiceOf(datas[i]->Kanji(), datas[i]->Ruby(), where));
    }

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // A vector of derived pointers does not convert to a vector of base pointers, so a new one is
    // built from the range. It points to the same cells.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text, title.voices,
                                            ScaleFor(grid));
}

}  // namespace MyProject

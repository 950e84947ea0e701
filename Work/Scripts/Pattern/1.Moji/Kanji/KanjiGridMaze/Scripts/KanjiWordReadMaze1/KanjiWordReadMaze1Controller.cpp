/*
 * Fills a maze with kanji words and their readings, right on the road and with one kanji misread
 * off it. SetupAsync draws the grid, and FillCells hands a row for each cell to the callback,
 * which swaps the reading before setting up the cell. Candidates, misreading and checks come from
 * KanjiWordReadMaze1Rows, so Validate looks at the same candidates that are used here.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiWordReadMaze1/KanjiWordReadMaze1Controller.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiWordReadMaze1/KanjiWordReadMaze1Rows.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiWordReadMaze1::MazeCell, KanjiWordReadMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(KanjiWordReadMaze1Controller, KanjiWordReadMaze1Controller);

namespace {

using Controller = KanjiWordReadMaze1Controller;
using Pattern = WorkKanjiWordReadMaze1PatternMaster;

}  // namespace

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    KanjiWordReadMaze1Rows::Validate(table, tableName, patterns, grids);
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeCharactersMaster* task = &TaskRow(setupData);
    const WorkGridMaze1PatternMaster* grid = &DrawGrid(*task);
    const std::string where = GridMazeWorkFrame::Where(m_masterTable, task->TaskId());
    auto cells = KanjiWordMaze::FillCells(
        m_mazeCellSource.Get(), Core(), *grid, KanjiWordReadMaze1Rows::CandidatesOf(Patterns(), *task, where), where,
        [&](KanjiWordReadMaze1::MazeCell& cell, const Pattern& row, const KanjiWordMaster& word, bool onRoad) {
            // A copy, since a wrong reading may be written into it and the master's own pieces
            // have to stay right.
            std::vector<KanjiRubyData> pieces = word.KanjiRubyDatas();
            if (!onRoad) {
                // Dereferenced without a test, relying on Validate to refuse rows whose kanji has
                // no piece. The reading is copied out before pieces is moved from below.
                const std::string own = KanjiWordMaze::FirstPieceOf(pieces, row.Kanji())->Ruby().value_or("");
                // The row's list may include the true reading, so that one is kept out of the
                // draw; otherwise an off-road cell could read correctly. Validate requires at
                // least one other reading.
                pieces = KanjiWordReadMaze1Rows::Misread(std::move(pieces), row.Kanji(),
                                                         Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(row.IncorrectRubies(), own));
            }
            cell.Setup(workVoicePlayer, word, pieces);
        });
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), *grid, std::move(cells), title.text, title.voices,
                                            GridMazeWorkFrame::SingleScale(*grid, m_overrideScale));
}

}  // namespace MyProject

/*
 * Runs a grid maze of kanji words where road cells show the word as written and the other cells
 * one of its row's wrong forms. SetupAsync finds the task row, draws a grid for it and lets
 * KanjiWordMaze::FillCells match candidate rows to cells, calling back into MazeCell::Setup for
 * the text. The filled cells then go to PlayInAsync, which the setup awaits last. Candidate choice
 * and table checks are left to KanjiOkuriganaMaze1Rows.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiOkuriganaMaze1/KanjiOkuriganaMaze1Controller.h"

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
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiOkuriganaMaze1/KanjiOkuriganaMaze1Rows.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

// Other mazes also call their cell MazeCell, so the registered name carries the name of this maze.
PLATFORM_REGISTER_COMPONENT(KanjiOkuriganaMaze1::MazeCell, KanjiOkuriganaMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(KanjiOkuriganaMaze1Controller, KanjiOkuriganaMaze1Controller);

namespace KanjiOkuriganaMaze1 {

void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const WorkKanjiOkuriganaMaze1PatternMaster& row,
                     const KanjiWordMaster& kanjiWord) {
    // The wrong form is drawn anew at each Setup, so one row can show different forms in different
    // mazes. The empty string is only the fallback of the draw; Validate refuses a row without
    // wrong forms.
    const std::string shown = isCorrect ? row.KanjiWord() : Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.IncorrectKanjiWords(), std::string());
    // The base cell gets the same kanjiWord on and off the road; only the shown pieces differ.
    WordCell::Setup(std::move(workVoicePlayer), kanjiWord, KanjiOkuriganaMaze1Rows::Unread(shown));
}

}  // namespace KanjiOkuriganaMaze1

namespace {

using Controller = KanjiOkuriganaMaze1Controller;
using Pattern = WorkKanjiOkuriganaMaze1PatternMaster;

}  // namespace

// Static, so the tables can be checked without a controller or a scene.
void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    KanjiOkuriganaMaze1Rows::Validate(table, tableName, patterns, grids);
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeCharactersMaster* task = &TaskRow(setupData);
    const WorkGridMaze1PatternMaster* grid = &DrawGrid(*task);
    const std::string where = GridMazeWorkFrame::Where(m_masterTable, task->TaskId());
    // The callback passes workVoicePlayer by copy into each cell's Setup, so the cells share one
    // player. The last argument, onRoad, decides between the right word and a wrong form.
    auto cells = KanjiWordMaze::FillCells(m_mazeCellSource.Get(), Core(), *grid, KanjiOkuriganaMaze1Rows::CandidatesOf(Patterns(), *task, where),
                                          where, [&](KanjiOkuriganaMaze1::MazeCell& cell, const Pattern& row, const KanjiWordMaster& word, bool onRoad) {
                                              cell.Setup(workVoicePlayer, onRoad, row, word);
                                          });
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // The cells are moved out here and must not be used afterwards.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), *grid, std::move(cells), title.text, title.voices,
                                            GridMazeWorkFrame::SingleScale(*grid, m_overrideScale));
}

}  // namespace MyProject

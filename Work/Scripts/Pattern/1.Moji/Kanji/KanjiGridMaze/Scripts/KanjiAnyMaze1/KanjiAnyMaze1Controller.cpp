/*
 * Fills a grid maze whose road runs through kanji with their readings while the other cells show
 * single kana, and checks beforehand that the tables can supply it. Setup picks a grid, clones one
 * cell per place, joins pattern rows with voice rows for the road, and lets CreateDatas spread
 * road and kana over the grid before the frame plays it. Validation goes through the same RoadsFor
 * filter and the same row lookups as setup, so a change to one has to be made in the other. The
 * cells share one voice player, and each keeps its own copy of what it shows.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiAnyMaze1/KanjiAnyMaze1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiAnyMaze1::MazeCell, KanjiAnyMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(KanjiAnyMaze1Controller, KanjiAnyMaze1Controller);

namespace KanjiAnyMaze1 {

// A kana without a voice file gets an empty file name instead of an error; DoOnHit tests for that
// and skips the voice. The reading stays empty.
MazeCellData::MazeCellData(const std::string& character)
    : m_mainCharacter(character), m_voiceFileName(VoiceUtils::GetVoiceFileName(character).value_or(std::string())) {}

// Kanji and reading come from the pattern row, the file name from the voice row. Nothing here
// compares the two rows, so the caller must look the voice up by the same kanji and reading, as
// SetupAsync does.
MazeCellData::MazeCellData(const WorkKanjiAnyMaze1PatternMaster& pattern, const KanjiVoiceMaster& voice)
    : m_mainCharacter(pattern.Kanji()), m_subCharacter(pattern.Ruby()), m_voiceFileName(voice.VoiceFileName()) {}

MazeCellData::MazeCellData(const KanjiVoiceMaster& voice) : m_mainCharacter(voice.Kanji()), m_subCharacter(voice.Ruby()), m_voiceFileName(voice.VoiceFileName()) {}

const std::vector<MazeCellData>& IncorrectDatas() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and callers may hold it.
    static const std::vector<MazeCellData> datas = [] {
        // Katakana a child could read as a kanji (エ as 工, カ as 力, ...) never stand off the road.
        const std::vector<std::string> exclude{"エ", "カ", "タ", "チ", "ニ", "ハ", "ミ", "ロ"};
        std::vector<MazeCellData> out;
        // Both tables pass the same filter, but it compares whole strings: katakana カ is dropped,
        // while hiragana か and the voiced ガ stay.
        for (const auto* table : {&HiraganaUtils::HiraganasWithDakuonHandakuon(), &KatakanaUtils::KatakanasWithDakuonHandakuon()})
            for (const std::string& kana : *table)
                if (std::find(exclude.begin(), exclude.end(), kana) == exclude.end()) out.emplace_back(kana);
        return out;
    }();
    return datas;
}

// The data is copied into the cell because SetupAsync's list is gone once the maze is set up,
// while DoOnHit still needs the file name later.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const MazeCellData& data) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_data = data;
    m_subCharacterTex->SetText(data.SubCharacter());
    m_mainCharacterTex->SetText(data.MainCharacter());
}

// The colour and the fade run for every cell, voice or not. The jump acts on the reading and also
// carries the voice file, so a kana goes through the same call although its reading is empty.
void MazeCell::DoOnHit(Platform::Collider2D*) {
    SetColorComponentExtensionMethods::MarkAsRed2(m_subCharacterTex.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_mainCharacterTex.Get());
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_subCharacterTex.Get());
    if (m_workVoicePlayer && !m_data.VoiceFileName().empty())
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_subCharacterTex.Get(), m_workVoicePlayer.get(), m_data.VoiceFileName(), std::nullopt, true);
}

}  // namespace KanjiAnyMaze1

namespace {

using Controller = KanjiAnyMaze1Controller;
using Pattern = WorkKanjiAnyMaze1PatternMaster;

// The grids of the task's size whose road its kanji can fill, one kanji a cell.
GridMazeWorkFrame::Grids RoadsFor(const GridMazeWorkFrame::Grids& sized, size_t kanjis) {
    // Keeps the order of the given grids and may return an empty list. With 5 kanji, grids whose
    // MaxNumber is 4 or 5 stay and one of 6 is dropped, since its road would need a sixth kanji.
    GridMazeWorkFrame::Grids out;
    for (const WorkGridMaze1PatternMaster* grid : sized)
        if (static_cast<size_t>(grid->MaxNumber()) <= kanjis) out.push_back(grid);
    return out;
}

}  // namespace

// The lambda runs once per task and stops at the first failure. The VoiceOf results are thrown
// away: the call is made only for the exception it raises when a reading has no voice.
void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeCharactersMaster& task, const GridMazeWorkFrame::Grids& sized,
                                                               const std::string& where) {
        const std::vector<std::string> kanjis = KanjiGridMazeRows::TaskKanjis(task);
        const GridMazeWorkFrame::Grids roads = RoadsFor(sized, kanjis.size());
        if (roads.empty())
            throw Platform::InvalidOperationException(where + "no stored grid whose road " + std::to_string(kanjis.size()) + " kanji can fill");
        // Every kanji has a row, so the road, no longer than the kanji, always finds its rows.
        for (const Pattern* row : KanjiGridMazeRows::RowsOf(patterns, kanjis, where)) KanjiGridMazeRows::VoiceOf(row->Kanji(), row->Ruby(), where);
        // The kana are counted against the whole grid, not only the cells off the road. A task of
        // 5 columns and 4 rows needs 20 kana even if 7 cells are road, so the check holds
        // whichever grid is drawn later.
        const auto cells = static_cast<size_t>(task.Column() * task.Row());
        const size_t kana = KanjiAnyMaze1::IncorrectDatas().size();
        if (kana < cells) throw Platform::InvalidOperationException(where + std::to_string(cells) + " cells, more than the " + std::to_string(kana) + " kana");
    });
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeCharactersMaster& task = TaskRow(setupData);
    const std::string where = GridMazeWorkFrame::Where(m_masterTable, task.TaskId());
    const std::vector<std::string> kanjis = KanjiGridMazeRows::TaskKanjis(task);
    // The result is dereferenced at once, so RoadsFor must leave at least one grid; Validate
    // demands exactly that for the task.
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(RoadsFor(Grids().GetPatternMasters(task), kanjis.size()));
    std::vector<KanjiAnyMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, Core());

    // Only as many rows are drawn as the road has cells: with 9 kanji and a MaxNumber of 7, 7
    // entries are made and 2 kanji sit out. Each is paired with the voice of its own reading.
    std::vector<KanjiAnyMaze1::MazeCellData> road;
    for (const Pattern* row : UsedPatternMasters::Get(KanjiGridMazeRows::RowsOf(Patterns(), kanjis, where), grid.MaxNumber()))
        road.emplace_back(*row, KanjiGridMazeRows::VoiceOf(row->Kanji(), row->Ruby(), where));
    const std::vector<KanjiAnyMaze1::MazeCellData> datas =
        WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<KanjiAnyMaze1::MazeCellData>(grid, road, KanjiAnyMaze1::IncorrectDatas());
    // Cells and data were both made from the same grid, so index i means the same place in both
    // lists.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(workVoicePlayer, datas[i]);

    // This title has no placeholder to fill, hence the empty list.
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text, title.voices,
                                            std::nullopt);
}

}  // namespace MyProject

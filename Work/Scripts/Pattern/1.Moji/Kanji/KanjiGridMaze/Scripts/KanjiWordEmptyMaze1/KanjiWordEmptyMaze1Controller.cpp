/*
 * Fills a grid maze with kanji words that each have one kanji covered by a circle; the road cells
 * are the words that a sample kanji completes. SetupAsync draws a sample, limits the grid by how
 * many rows that sample has, splits the pattern rows into road and wrong rows and gives one to
 * each cell. RoadRows and WrongRows make the same split for Validate, which has to pass first,
 * since SetupAsync dereferences the drawn grid without a test.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiWordEmptyMaze1/KanjiWordEmptyMaze1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiWordEmptyMaze1::MazeCell, KanjiWordEmptyMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(KanjiWordEmptyMaze1Controller, KanjiWordEmptyMaze1Controller);

namespace {

using Controller = KanjiWordEmptyMaze1Controller;
using Pattern = WorkKanjiWordEmptyMaze1PatternMaster;

// An empty kanji would be found at position 0 of every word, so it is refused before the search.
bool Holds(const std::string& word, const std::string& kanji) { return !kanji.empty() && word.find(kanji) != std::string::npos; }

}  // namespace

namespace KanjiWordEmptyMaze1 {

void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const KanjiWordMaster& kanjiWord, const std::shared_ptr<Platform::Sprite>& sprite,
                     const std::string& correctName, const std::string& hiddenName) {
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    // Keep takes the hidden name before the correct one, the reverse of this method's parameters.
    // Both are strings, so a swap still compiles and would show the solved word from the start.
    Keep(std::move(workVoicePlayer), kanjiWord, hiddenName, correctName);
}

}  // namespace KanjiWordEmptyMaze1

std::string Controller::CircleMark() { return ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○"); }

// Covers one occurrence only: 日曜日 with 日 becomes ○曜日, and the later 日 stays readable. The circle
// carries a colour tag, so the result is for display, not for counting characters.
std::string Controller::HiddenName(const std::string& kanjiWord, const std::string& kanji) {
    return Sorvel::StringExtensionMethods::ReplaceFirst(kanjiWord, kanji, CircleMark());
}

std::vector<const Pattern*> Controller::RoadRows(const PatternTable& patterns, const std::string& sample) {
    std::vector<const Pattern*> rows;
    for (const Pattern& row : patterns)
        if (row.Kanji() == sample) rows.push_back(&row);
    return rows;
}

std::vector<const Pattern*> Controller::WrongRows(const PatternTable& patterns, const std::string& sample, const std::vector<const Pattern*>& road) {
    std::vector<const Pattern*> rows;
    for (const Pattern& row : patterns) {
        // Words are compared, not row addresses, so a second row that asks another kanji of a road
        // word is left out too.
        const bool onRoad = std::any_of(road.begin(), road.end(), [&](const Pattern* r) { return r->KanjiWord() == row.KanjiWord(); });
        // For the sample 校, a row 学校 that asks 学 is dropped although its kanji differs, because
        // the word holds 校.
        if (row.Kanji() != sample && !Holds(row.KanjiWord(), sample) && !onRoad) rows.push_back(&row);
    }
    return rows;
}

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    // Every pattern row is checked, even one that no task asks for, and before the tasks, so the
    // steps below can rely on each word holding its kanji.
    for (const Pattern& row : patterns) {
        const std::string where = tableName + ": pattern " + row.KanjiWord() + " ";
        if (!Holds(row.KanjiWord(), row.Kanji())) throw Platform::InvalidOperationException(where + "does not hold " + row.Kanji());
        if (!KanjiGridMazeRows::FitsACell(row.KanjiWord()))
            throw Platform::InvalidOperationException(where + "is longer than six characters");
    }
    // Without this an empty table would pass, as the loop below would have nothing to check.
    if (table.All().empty()) throw Platform::InvalidOperationException(tableName + ": no task row");
    for (const WorkTaskMazeCharactersMaster& task : table) {
        const std::string where = GridMazeWorkFrame::Where(tableName, task.TaskId());
        const std::vector<std::string> kanjis = KanjiGridMazeRows::TaskKanjis(task);
        if (kanjis.empty()) throw Platform::InvalidOperationException(where + "no kanji to ask");
        for (const std::string& sample : kanjis) {
            const std::vector<const Pattern*> road = RoadRows(patterns, sample);
            if (road.empty()) throw Platform::InvalidOperationException(where + "no pattern row for " + sample);
            // The road count is an upper limit: three rows for the sample allow roads of up to
            // three cells, so no grid asks for more road words than exist.
            const auto offered = grids.GetPatternMastersByMaxNumber(task, static_cast<int>(road.size()));
            if (offered.empty())
                throw Platform::InvalidOperationException(where + "no stored grid within " + std::to_string(task.Column()) + " by " +
                                                          std::to_string(task.Row()) + " with a road of at most " + std::to_string(road.size()));
            // Road words all hold the sample, so no draw of the road takes a wrong row away.
            const size_t wrong = WrongRows(patterns, sample, road).size();
            // SetupAsync may draw any of the offered grids, so each one has to be fillable.
            for (const WorkGridMaze1PatternMaster* grid : offered) {
                // Cells off the road: a grid of 12 cells with a road of 5 needs 7 wrong rows, so 6
                // are refused and 7 pass.
                const size_t others = grid->Grid().size() - static_cast<size_t>(grid->MaxNumber());
                if (wrong < others)
                    throw Platform::InvalidOperationException(where + std::to_string(wrong) + " wrong rows for " + sample + ", " + std::to_string(others) +
                                                              " other cells");
            }
            for (const Pattern* row : road) KanjiGridMazeRows::WordWithPicture(row->KanjiWord(), where);
            for (const Pattern* row : WrongRows(patterns, sample, road)) KanjiGridMazeRows::WordWithPicture(row->KanjiWord(), where);
        }
    }
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeCharactersMaster& task = TaskRow(setupData);
    const std::string where = GridMazeWorkFrame::Where(m_masterTable, task.TaskId());
    const std::string sample = UsedCharacters::UnusedElementAtRandom(task.Characters());
    const std::vector<const Pattern*> candidates = RoadRows(Patterns(), sample);
    const WorkGridMaze1PatternMaster& grid =
        *UsedWorkGridMaze1PatternMaster::Get(Grids().GetPatternMastersByMaxNumber(task, static_cast<int>(candidates.size())));
    std::vector<KanjiWordEmptyMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, Core());

    // With 5 candidates and a road of 3, three are drawn; the limit used for the grid keeps the
    // road from being longer than the list.
    const std::vector<const Pattern*> road = Sorvel::EnumerableExtensionMethods::RandomElements(candidates, grid.MaxNumber());
    const std::vector<const Pattern*> wrong = WrongRows(Patterns(), sample, road);
    // One entry per cell in grid order, which keeps datas, words, sprites and cells aligned by
    // index in the loops below.
    const std::vector<const Pattern*> datas = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<const Pattern*>(grid, road, wrong);
    // A null entry would be dereferenced in the next loop, so a shortfall ends the setup here with
    // the table and task named.
    if (std::find(datas.begin(), datas.end(), nullptr) != datas.end()) throw Platform::InvalidDataException(where + "too few rows for its cells");
    std::vector<const KanjiWordMaster*> words;
    for (const Pattern* data : datas) words.push_back(&KanjiGridMazeRows::WordWithPicture(data->KanjiWord(), where));
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(words), this);
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string& word = words[i]->KanjiWord();
        // A nonzero grid number marks a road cell, whose circle covers the sample. A cell with 0
        // covers its own row's kanji, so 山道 asking 山 shows ○道.
        const std::string& covered = grid.Grid()[i] != 0 ? sample : datas[i]->Kanji();
        cells[i]->Setup(workVoicePlayer, *words[i], sprites[i], word, HiddenName(word, covered));
    }
    m_sampleCharacterText->SetText(sample);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // Comes last because the cells and the sample need their content first. The list is rebuilt
    // since a vector of derived pointers does not convert to one of base pointers.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text, title.voices,
                                            GridMazeWorkFrame::PairScale(grid, m_overrideScale32, m_overrideScale43));
}

}  // namespace MyProject

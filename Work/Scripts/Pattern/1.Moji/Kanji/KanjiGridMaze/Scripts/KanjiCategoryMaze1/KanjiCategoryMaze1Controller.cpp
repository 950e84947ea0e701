/*
 * Fills a grid maze whose road shows kanji of one category and whose other cells show kanji from
 * that category's list of incorrect ones, each with a reading and a voice. Setup draws the
 * category first, since its number of kanji decides which grids are possible, then spreads both
 * lists over the chosen grid and looks up a voice row per cell. Validation covers every category a
 * task can name and every grid that could be drawn for it, because setup picks among them at
 * random.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiCategoryMaze1/KanjiCategoryMaze1Controller.h"

#include <algorithm>
#include <utility>
#include <vector>
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

// Only the controller is registered here; the cell type is an alias of KanjiAnyMaze1::MazeCell,
// which is registered with that maze.
PLATFORM_REGISTER_COMPONENT(KanjiCategoryMaze1Controller, KanjiCategoryMaze1Controller);

namespace {

using Controller = KanjiCategoryMaze1Controller;
using Category = WorkKanjiCategory1PatternMaster;

// Looks up by kanji alone, without a reading, so the row found also decides which reading the cell
// shows. The reference points to the table's own row.
const KanjiVoiceMaster& VoiceOf(const std::string& kanji, const std::string& where) {
    const KanjiVoiceMaster* row = KanjiVoiceMasterTable::FindByKanji(kanji);
    if (!row) throw Platform::InvalidOperationException(where + "no voice for " + kanji);
    return *row;
}

}  // namespace

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    // Without this test an empty table would pass, as the loop below would have nothing to check.
    if (table.All().empty()) throw Platform::InvalidOperationException(tableName + ": no task row");
    for (const WorkTaskMazeMaster& task : table) {
        const std::string where = GridMazeWorkFrame::Where(tableName, task.TaskId());
        for (const Category* category : GridMazeWorkFrame::PatternRowsOf(task, patterns, 1, where)) {
            // Extends the task's prefix, so the messages below name table, task and category.
            const std::string about = where + "category " + std::to_string(category->PatternId()) + " ";
            // The road may be any grid within the task's size that the category's kanji fill.
            const auto roads = grids.GetPatternMastersByMaxNumber(task, static_cast<int>(category->Kanjis().size()));
            if (roads.empty())
                throw Platform::InvalidOperationException(about + "has no stored grid within " + std::to_string(task.Column()) + " by " +
                                                          std::to_string(task.Row()) + " whose road its kanji fill");
            // Each possible grid is tested, not just one, because any of them may be drawn. A 5 by
            // 4 grid with a road of 8 leaves 20 - 8 = 12 other cells: 12 incorrect kanji pass, 11
            // throw.
            for (const WorkGridMaze1PatternMaster* grid : roads) {
                const auto others = static_cast<size_t>(grid->Column() * grid->Row() - grid->MaxNumber());
                if (category->IncorrectKanjis().size() < others)
                    throw Platform::InvalidOperationException(about + "has " + std::to_string(category->IncorrectKanjis().size()) +
                                                              " other kanji for " + std::to_string(others) + " other cells");
            }
            // Kanji from either list can land in a cell, so both need a voice row; the returned
            // row is not used here.
            for (const auto* kanjis : {&category->Kanjis(), &category->IncorrectKanjis()})
                for (const std::string& kanji : *kanjis) VoiceOf(kanji, about);
        }
    }
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const std::string where = GridMazeWorkFrame::Where(m_masterTable, task.TaskId());
    // Must come before the grid is chosen: the category's kanji count limits how long the road may
    // be.
    const Category& category = DrawPattern(task);
    const WorkGridMaze1PatternMaster& grid =
        *UsedWorkGridMaze1PatternMaster::Get(Grids().GetPatternMastersByMaxNumber(task, static_cast<int>(category.Kanjis().size())));
    std::vector<KanjiCategoryMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, Core());

    // A random choice of MaxNumber kanji goes on the road and the incorrect kanji supply the rest,
    // giving one string per grid place in the order of the cells.
    const std::vector<std::string> kanjis = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<std::string>(
        grid, Sorvel::EnumerableExtensionMethods::RandomElements(category.Kanjis(), grid.MaxNumber()), category.IncorrectKanjis());
    for (size_t i = 0; i < cells.size(); ++i) {
        // An empty string marks a place that got no kanji. Stopping here gives a clear message,
        // where the voice lookup would only report a missing voice for a blank name.
        if (kanjis[i].empty()) throw Platform::InvalidDataException(where + "too few other kanji for its cells");
        // Reading, character and file name all come from the one voice row. The temporary is fine,
        // as Setup copies it.
        cells[i]->Setup(workVoicePlayer, KanjiAnyMaze1::MazeCellData(VoiceOf(kanjis[i], where)));
    }

    // Puts the drawn category's name and its voice file in the title's "category" placeholder, so
    // text and speech name the same category.
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {{"category", category.CategoryName(), category.VoiceFileName()}});
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text, title.voices,
                                            std::nullopt);
}

}  // namespace MyProject

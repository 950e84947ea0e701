#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

class KanjiWordMaster;
class WorkVoicePlayer;

// What the kanji word mazes share: the word cell, the checks of a word and the filling of the grid.
namespace KanjiWordMaze {

// A kanji word, one text per character with its reading above it (an invisible one where it has none).
// On the cursor's first entry the true word is written with all its readings (laid out afresh when a
// wrong form had another count of characters), turns red and hops along with its voice.
class WordCell : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const KanjiWordMaster& kanjiWord, const std::vector<KanjiRubyData>& pieces);
    const KanjiWordMaster* Word() const { return m_kanjiWordMaster; }
    const std::vector<Platform::TextMesh*>& Texts() const { return m_texts; }

    Platform::Ref<Platform::TextMesh> m_textSource;
    RubySettingAsset m_rubySettingAsset;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    void LayOut(size_t count);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_kanjiWordMaster = nullptr;
    std::vector<Platform::TextMesh*> m_texts;

public:
    PLATFORM_FIELDS_BASE(WordCell, GridMazeCellBase, m_textSource, m_rubySettingAsset)
};


// The word's row; InvalidOperationException "<where>pattern W " and "has no word row", "is longer than
// six characters" or "reads R, over three kana" (KanjiGridMazeRows::FitsACell and FitsARuby).
const KanjiWordMaster& CheckedWord(const std::string& kanjiWord, const std::string& where);

// The word's first piece of `kanji`; InvalidOperationException "<where>pattern W does not hold K".
const KanjiRubyData& CheckedPiece(const KanjiWordMaster& word, const std::string& kanji, const std::string& where);

// The first piece whose character is `kanji`, or pieces.end().
std::vector<KanjiRubyData>::iterator FirstPieceOf(std::vector<KanjiRubyData>& pieces, const std::string& kanji);


// For every task row, after its size was found among the stored grids: its candidate rows
// (candidatesOf(task, where)), enough of them for its cells, and check(row, where) for each.
template <class Pattern, class CandidatesOf, class Check>
void CheckTasks(const MasterTableObject<WorkTaskMazeCharactersMaster>& tasks, const std::string& tableName,
                const WorkGridMaze1PatternMasterTableObject& grids, CandidatesOf candidatesOf, Check check) {
    GridMazeWorkFrame::CheckTasks(tasks, tableName, grids, [&](const WorkTaskMazeCharactersMaster& task, const GridMazeWorkFrame::Grids&,
                                                               const std::string& where) {
        const std::vector<const Pattern*> rows = candidatesOf(task, where);
        KanjiGridMazeRows::CheckFillsCells(rows.size(), task, where);
        for (const Pattern* row : rows) check(*row, where);
    });
}

// Cells cloned from the source, one per grid place; the road's rows drawn from the candidates by the
// run-wide picker, every other cell a different candidate. fill(cell, row, its word, on the road).
template <class Cell, class Row, class Fill>
std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> FillCells(Cell* source, GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core,
                                                                  const WorkGridMaze1PatternMaster& grid, const std::vector<const Row*>& candidates,
                                                                  const std::string& where, Fill fill) {
    std::vector<Cell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(source, grid, grid, core);
    const std::vector<const Row*> datas = GridMazeWorkFrame::RoadAndOthers(grid, UsedPatternMasters::Get(candidates, grid.MaxNumber()), candidates, where);
    for (size_t i = 0; i < cells.size(); ++i) fill(*cells[i], *datas[i], CheckedWord(datas[i]->KanjiWord(), where), grid.Grid()[i] != 0);
    return {cells.begin(), cells.end()};
}

}  // namespace KanjiWordMaze

}  // namespace MyProject

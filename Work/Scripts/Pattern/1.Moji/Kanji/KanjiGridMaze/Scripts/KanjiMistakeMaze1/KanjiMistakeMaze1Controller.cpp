/*
 * Fills a grid maze with kanji words: cells on the road show the word as its row writes it, the
 * others show it with one kanji swapped for a wrong one. Setup gets its tables, finds the task
 * row, picks a grid, assigns a pattern row to each place and miswrites the words off the road.
 * Each cell is given both the true word and the pieces to show, so a hit can replace a wrong form
 * with the right one. The tables may be handed in beforehand or are loaded on the first setup, and
 * are checked either way.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiMistakeMaze1/KanjiMistakeMaze1Controller.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiMistakeMaze1/KanjiMistakeMaze1Rows.h"
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Scripts/Frame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiMistakeMaze1::MazeCell, KanjiMistakeMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(KanjiMistakeMaze1Controller, KanjiMistakeMaze1Controller);

namespace KanjiMistakeMaze1 {

namespace {

// A vector of TextMesh pointers does not convert to one of TextBase pointers, so a new vector is
// built; the pointers still refer to the same texts.
std::vector<Platform::TextBase*> Bases(const std::vector<Platform::TextMesh*>& texts) { return {texts.begin(), texts.end()}; }

}  // namespace

// The word and the pieces may differ: pieces is what the cell shows now, perhaps miswritten, and
// is not stored, while kanjiWord is the true word for DoOnHit. Only its address is kept, so the
// row must outlive the cell. One text is cloned per piece; a font size of 36 gives 3.6 as the
// width passed on.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const KanjiWordMaster& kanjiWord, const std::vector<KanjiRubyData>& pieces) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_kanjiWordMaster = &kanjiWord;
    // A character is about a tenth of the font size wide.
    m_texts = CloneExtensionMethods::Clone(m_textSource.Get(), static_cast<int>(pieces.size()), m_textSource->fontSize() / 10.0f);
    TextKatakanaRubyUtils::SetKanjiRubyText(Bases(m_texts), pieces, m_rubySettingAsset);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    // A cell that was never set up has no word to write or speak.
    if (!m_kanjiWordMaster) return;
    SetColorComponentExtensionMethods::MarkAsRed2(std::vector<const Platform::Component*>(m_texts.begin(), m_texts.end()));
    // Writes the true pieces over whatever Setup showed, which corrects a miswritten word and
    // leaves a right one as it was. The texts are those cloned in Setup; none are added here.
    TextKatakanaRubyUtils::SetKanjiRubyText(Bases(m_texts), m_kanjiWordMaster->KanjiRubyDatas(), m_rubySettingAsset);
    // The word is spoken once; its first character hops with the voice.
    if (m_workVoicePlayer && !m_texts.empty())
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_texts.front(), m_workVoicePlayer.get(), m_kanjiWordMaster->VoiceFileName(), std::nullopt,
                                                             true);
}

}  // namespace KanjiMistakeMaze1

namespace {

using Controller = KanjiMistakeMaze1Controller;
using Pattern = WorkKanjiMistakeMaze1PatternMaster;
// Asks the child to trace the correctly written kanji words to the goal. Unlike the other two
// mazes, the title is fixed here and not formatted from the task's row, so text and voice file
// must be changed together.
constexpr const char* kTitle = "ただしい  <style=em>かんじの  ことば</style>を  なぞって\n<style=em>ゴール</style>まで  すすもう";
constexpr const char* kTitleVoice = "work_header_2/1104_work_header_2.ogg";

}  // namespace

void Controller::SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns,
                                 std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> grids) {
    // Checked before anything is stored, so a failure leaves the current tables in place. It also
    // has to precede the moves below, which empty the pointers it reads. All three are
    // dereferenced and must not be null.
    KanjiMistakeMaze1Rows::Validate(*table, "the given task table", *patterns, *grids);
    m_table = std::move(table);
    m_patterns = std::move(patterns);
    m_grids = std::move(grids);
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    // Tables that are already set, by SetMasterTables or an earlier setup, are kept and not loaded
    // again.
    if (!m_patterns) m_patterns = Pattern::LoadTableObject(m_patternMasterTable);
    if (!m_grids) m_grids = WorkGridMaze1PatternMasterTableObject::Load(m_gridPatternMasterTable);
    // The patterns and grids have to be there by now, since the check passed in dereferences both.
    const WorkTaskMazeCharactersMaster& task = KanaTaskTable::FindTaskRow(
        m_table, m_masterTable,
        [&](const Table& table, const std::string& name) { KanjiMistakeMaze1Rows::Validate(table, name, *m_patterns, *m_grids); }, setupData);
    const std::string where = GridMazeWorkFrame::Where(m_masterTable, task.TaskId());
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(m_grids->GetPatternMasters(task));
    std::vector<KanjiMistakeMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, *m_coreController.Get());

    // The candidates serve twice: the road's rows are drawn from them by UsedPatternMasters, and
    // RoadAndOthers takes the rows of the remaining cells from the same list.
    const std::vector<const Pattern*> candidates = KanjiMistakeMaze1Rows::CandidatesOf(*m_patterns, task, where);
    const std::vector<const Pattern*> datas =
        GridMazeWorkFrame::RoadAndOthers(grid, UsedPatternMasters::Get(candidates, grid.MaxNumber()), candidates, where);
    for (size_t i = 0; i < cells.size(); ++i) {
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(datas[i]->KanjiWord());
        if (!word) throw Platform::InvalidOperationException(where + "pattern " + datas[i]->KanjiWord() + " has no word row");
        // A local copy, so miswriting a piece does not alter the word's own row, which DoOnHit
        // reads later.
        std::vector<KanjiRubyData> pieces = word->KanjiRubyDatas();
        // Zero marks a place off the road. For grid values 0, 1, 2 the first cell gets a wrong
        // kanji, picked at random from its row, and the other two keep the true spelling.
        if (grid.Grid()[i] == 0)
            pieces = KanjiMistakeMaze1Rows::Miswritten(std::move(pieces), datas[i]->Kanji(),
                                                       Sorvel::EnumerableExtensionMethods::ElementAtRandom(datas[i]->IncorrectKanjis(), std::string()));
        // The true word is passed even when the pieces are miswritten; the hit needs it for the
        // correction and the voice.
        cells[i]->Setup(workVoicePlayer, *word, pieces);
    }

    // Unlike the other two mazes, this one passes a scale, made from the grid and the serialised
    // m_overrideScale.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, *m_coreController.Get(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), kTitle, kTitleVoice,
                                            GridMazeWorkFrame::SingleScale(grid, m_overrideScale));
}

}  // namespace MyProject

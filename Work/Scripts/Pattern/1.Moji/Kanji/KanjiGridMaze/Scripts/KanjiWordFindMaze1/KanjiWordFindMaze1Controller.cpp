/*
 * Builds a grid maze whose road spells a kanji word, one character per cell, beside a picture
 * button that speaks the word. SetupAsync picks a pattern row among the task's words, and the
 * word's length then decides which grids fit through GridsFor, while CellCharacters fills the
 * other cells with hiragana. Validate tries the same lookups for each task word in advance, and
 * SetupAsync relies on that when it dereferences its picks. The cells and the button share one
 * voice player, so entering a cell cuts off a word still being spoken.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiWordFindMaze1/KanjiWordFindMaze1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiGridMazeRows.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiWordFindMaze1::MazeCell, KanjiWordFindMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(KanjiWordFindMaze1Controller, KanjiWordFindMaze1Controller);

namespace {

using Controller = KanjiWordFindMaze1Controller;
using Pattern = WorkKanjiWordFindMaze1PatternMaster;
// The sample's picture is drawn smaller than a choice's, beside the maze.
constexpr float kSampleScaleRate = 0.75f;
// Validate's message spells the range out as 2 to 6, so a change here has to change that text as
// well.
constexpr size_t kMinWordCharacters = 2;

// Goes through the patterns, not the task's words, so a word with two rows is offered twice and a
// word without one is silently left out; Validate refuses the latter.
std::vector<const Pattern*> RowsOf(const Controller::PatternTable& patterns, const WorkTaskMazeCharactersMaster& task) {
    const std::vector<std::string> words = KanjiGridMazeRows::TaskKanjis(task);
    std::vector<const Pattern*> rows;
    for (const Pattern& row : patterns)
        if (std::find(words.begin(), words.end(), row.KanjiWord()) != words.end()) rows.push_back(&row);
    return rows;
}

}  // namespace

namespace KanjiWordFindMaze1 {

void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const std::string& character) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_characterText->SetText(character);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_characterText.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_characterText.Get());
    // The player is null until Setup has run; such a cell still hops, turns red and plays the
    // sound.
    if (m_workVoicePlayer) m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(SeType::POCO);
}

}  // namespace KanjiWordFindMaze1

// The road has to match exactly, as each road cell takes one character: a three-character word
// takes roads of 3, never 2 or 4. The result may be empty, which Validate reports as an error.
std::vector<const WorkGridMaze1PatternMaster*> Controller::GridsFor(const WorkGridMaze1PatternMasterTableObject& grids,
                                                                    const WorkTaskMazeCharactersMaster& task, const std::string& kanjiWord) {
    // Counts characters, not bytes: 学校 gives 2 although it takes 6 bytes in UTF-8.
    const int length = static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(kanjiWord).size());
    std::vector<const WorkGridMaze1PatternMaster*> out;
    for (const WorkGridMaze1PatternMaster* grid : GridMazeWorkFrame::GridsOf(grids, task, GridMazeWorkFrame::Where("grids", task.TaskId())))
        if (grid->MaxNumber() == length) out.push_back(grid);
    return out;
}

// The grid has to come from GridsFor for the same word, so that the character list and the road
// are equally long.
std::vector<std::string> Controller::CellCharacters(const WorkGridMaze1PatternMaster& grid, const std::string& kanjiWord) {
    const std::vector<std::string> road = Sorvel::StringExtensionMethods::SplitByOneCharacter(kanjiWord);
    std::vector<std::string> other;
    // For 食べ物 the road is 食, べ, 物, so べ is kept out of the fillers while へ stays. A second べ off
    // the road would otherwise look like the right step.
    for (const std::string& kana : HiraganaUtils::HiraganasWithDakuonHandakuon())
        if (std::find(road.begin(), road.end(), kana) == road.end()) other.push_back(kana);
    return WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<std::string>(grid, road, other);
}

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeCharactersMaster& task, const GridMazeWorkFrame::Grids&,
                                                               const std::string& where) {
        const std::vector<std::string> words = KanjiGridMazeRows::TaskKanjis(task);
        if (words.empty()) throw Platform::InvalidOperationException(where + "no word to ask");
        // Called for its exception when a word has no pattern row; the result is dropped.
        KanjiGridMazeRows::FirstRowOfEachWord(patterns, words, where);
        for (const std::string& word : words) {
            KanjiGridMazeRows::WordWithPicture(word, where);
            const size_t length = Sorvel::Utf8Characters::Count(word);
            if (length < kMinWordCharacters || length > KanjiGridMazeRows::kMaxWordCharacters)
                throw Platform::InvalidOperationException(where + "pattern " + word + " has " + std::to_string(length) + " characters, not 2 to 6");
            // Each word needs a fitting grid of its own: a task with words of 2 and 3 characters
            // needs a road of 2 and a road of 3 at its size.
            if (GridsFor(grids, task, word).empty())
                throw Platform::InvalidOperationException(where + "no stored grid of " + std::to_string(task.Column()) + " by " +
                                                          std::to_string(task.Row()) + " with a road of " + std::to_string(length) + " for " + word);
        }
    });
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeCharactersMaster& task = TaskRow(setupData);
    const std::string where = GridMazeWorkFrame::Where(m_masterTable, task.TaskId());
    const Pattern& picked = *UsedPatternMasters::Get(RowsOf(Patterns(), task));
    const KanjiWordMaster& word = KanjiGridMazeRows::WordWithPicture(picked.KanjiWord(), where);
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(GridsFor(Grids(), task, word.KanjiWord()));
    std::vector<KanjiWordFindMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, grid, Core());
    const std::vector<std::string> characters = CellCharacters(grid, word.KanjiWord());
    // Cells and characters both follow the grid's cell order, so one index serves both.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(m_workVoicePlayer, characters[i]);

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(word, this);
    SpriteButtonWithCheckmark* sample = m_sampleSpriteButton.Get();
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    // This is the address of the master row behind the reference, not of a local, so it does not
    // depend on this coroutine's frame.
    const KanjiWordMaster* row = &word;
    // Everything is captured by value because the button may call this after the setup has
    // finished, when references to its locals would dangle. The shared pointer keeps the player
    // alive for the callback.
    sample->Setup(word.KanjiWord(), sprite, [sample, player, row] {
        player->Play(*row);
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(sample);
    });
    sample->ApplyScale(kSampleScaleRate);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // Runs last, once the cells and the sample are filled.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text, title.voices,
                                            GridMazeWorkFrame::PairScale(task, m_overrideScale32, m_overrideScale43));
}

}  // namespace MyProject

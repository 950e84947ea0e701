/*
 * Sets up a picture maze in which off-road names carry a kana of the wrong size. The flow runs
 * from the task row to a drawn kana, its pattern row, a grid and a picture pool, and ends in
 * BuildAsync with a callback that chooses each cell's spelling. The misspelled names come
 * ready-made from the picture rows, so Pool has to leave out pictures that lack one. Validate runs
 * the same Pool and grid lookup for every kana a task may ask.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterSmallMaze1/CharacterSmallMaze1Controller.h"

#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/KanaMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/Common/KanaMazeRows.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterSmallMaze1Controller, CharacterSmallMaze1Controller);

using namespace CharacterPictureMaze;
using Controller = CharacterSmallMaze1Controller;

// A picture must pass two tests: it has a misspelled name, and its right name holds the kana in
// either size. For a row with small ゃ and large や, both おもちゃ and やま hold a fitting kana, but each
// is kept only if the catalogue also gives it a misspelling.
Pictures Controller::Pool(const WorkCharacterSmallMaze1PatternMaster& pattern) {
    const bool isKatakana = pattern.IsKatakana();
    Pictures pool;
    for (const CommonSpriteMaster* row : Named(isKatakana)) {
        // Without this test a picture could land off the road with no wrong name for WrongName to
        // return.
        if (!row->HasSmallCharacterName(isKatakana)) continue;
        // One condition covers both sizes, so a name that holds both kana still enters the pool
        // once.
        if (row->ContainsName(isKatakana, pattern.Character()) || row->ContainsName(isKatakana, pattern.LargeCharacter())) pool.push_back(row);
    }
    return pool;
}

// The misspelling is read from the row and not drawn, so Validate needs no look-alike check here.
const std::string& Controller::WrongName(const CommonSpriteMaster& picture, bool isKatakana) { return picture.GetSmallCharacterName(isKatakana); }

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    KanaMazeRows::ForEachAskedCharacter(table, tableName, patterns, [&](const WorkTaskMazeCharactersMaster& row, const std::string& where,
                                                                        const std::string& character, const WorkCharacterSmallMaze1PatternMaster& pattern) {
        const Pictures pool = Pool(pattern);
        // A kana whose pictures all fail the filters yields an empty pool; it is left to
        // CheckFills to judge that against the grids on offer.
        CheckFills(Pools{pool, pool}, grids.GetPatternMastersByCellCount(row, pattern.CommonSpriteCount()), where + character + ": ");
    });
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const PatternTable& patterns = setupData.Tables().Get<WorkCharacterSmallMaze1PatternMaster>("characters");
    const WorkTaskMazeCharactersMaster& row = KanaTaskTable::FindTaskRow<WorkTaskMazeCharactersMaster>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, patterns, GridPatterns(setupData)); });
    // The drawn kana comes from the task's own list, and Validate throws if any kana there has no
    // row, which is what allows the nullptr result to go untested.
    const WorkCharacterSmallMaze1PatternMaster& pattern = *KanaMazeRows::FindByCharacter(patterns, UsedCharacters::UnusedElementAtRandom(row.Characters()));
    const bool isKatakana = pattern.IsKatakana();
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(GridPatterns(setupData).GetPatternMastersByCellCount(row, pattern.CommonSpriteCount()));
    const Pictures pool = Pool(pattern);
    // Only the script flag is captured; the picture arrives with each call. The return type is
    // deduced without a reference, so each call yields its own string.
    auto label = [isKatakana](const CommonSpriteMaster& picture, bool isRoad) {
        return isRoad ? picture.GetName(isKatakana) : WrongName(picture, isKatakana);
    };
    const WorkTitle title = RowTitle(setupData, {}, {});
    // Both lists are the same pool, so the choice of picture doesn't give the road away; the
    // spelling does.
    const Pictures cellPictures = CellPictures(grid, Pools{pool, pool});
    const Labels labels{label, {}};
    co_await BuildAsync(this, setupData, *m_coreController.Get(), m_mazeCellSource.Get(), grid, cellPictures, labels, workVoicePlayer,
                        title, ScaleFor32(grid, m_overrideScale));
}

}  // namespace MyProject

/*
 * Sets up a maze whose cells show pictures with their names, with the spelling of the asked kana
 * marking the road. SetupAsync hands Validate to the task row lookup, draws a kana, finds its row,
 * picks a grid, and passes pictures and a label callback to BuildAsync. Validate and SetupAsync
 * both go through Pool, KanaMazeRows::Similars and the same cell count lookup, so a change to one
 * of these shifts the check and the maze together. The only state kept here is local to the setup
 * coroutine.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterSimilarMaze1/CharacterSimilarMaze1Controller.h"

#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/KanaMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/Common/KanaMazeRows.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterSimilarMaze1Controller, CharacterSimilarMaze1Controller);

using namespace CharacterPictureMaze;
using Controller = CharacterSimilarMaze1Controller;

// The script is read from the kana itself, so a katakana kana is looked for only in katakana
// names. The result holds pointers to the catalogue's rows, not copies.
Pictures Controller::Pool(const std::string& character) {
    const bool isKatakana = KatakanaUtils::IsKatakana(character);
    Pictures pool;
    for (const CommonSpriteMaster* row : Named(isKatakana))
        if (row->ContainsName(isKatakana, character)) pool.push_back(row);
    return pool;
}

std::string Controller::WrongName(const std::string& name, const std::string& character, const std::vector<std::string>& similars) {
    // Only the first place changes: さかさ with さ drawn as き becomes きかさ. The look-alike is drawn on
    // each call, so two cells with the same picture may be misspelled differently. The list must
    // not be empty, which Validate checks for every kana that may be asked.
    return Sorvel::StringExtensionMethods::ReplaceFirst(name, character, Sorvel::EnumerableExtensionMethods::ElementAtRandom(similars));
}

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    KanaMazeRows::ForEachAskedCharacter(table, tableName, patterns, [&](const WorkTaskMazeCharactersMaster& row, const std::string& where,
                                                                        const std::string& character, const WorkCharacterSimilarMaze1PatternMaster& pattern) {
        // Without a look-alike the other cells would spell their names right.
        if (KanaMazeRows::Similars(pattern).empty()) throw Platform::InvalidOperationException(where + character + " has no look-alike kana");
        const Pictures pool = Pool(character);
        // The same pool goes in twice because road cells and other cells may show the same
        // pictures; only the label differs. The last argument starts the error text, as in
        // "<table> task 3: さ: ".
        CheckFills(Pools{pool, pool}, grids.GetPatternMastersByCellCount(row, pattern.CommonSpriteCount()), where + character + ": ");
    });
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const PatternTable& patterns = setupData.Tables().Get<WorkCharacterSimilarMaze1PatternMaster>("characters");
    const WorkTaskMazeCharactersMaster& row = KanaTaskTable::FindTaskRow<WorkTaskMazeCharactersMaster>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, patterns, GridPatterns(setupData)); });
    const std::string character = UsedCharacters::UnusedElementAtRandom(row.Characters());
    // FindByCharacter returns nullptr for a kana without a row. The dereference relies on
    // Validate, which throws for such a kana in any task row.
    const WorkCharacterSimilarMaze1PatternMaster& pattern = *KanaMazeRows::FindByCharacter(patterns, character);
    const bool isKatakana = KatakanaUtils::IsKatakana(character);
    // The arguments match those in Validate, so the grid comes from the set that was checked
    // against this kana's pool.
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(GridPatterns(setupData).GetPatternMastersByCellCount(row, pattern.CommonSpriteCount()));
    const Pictures pool = Pool(character);
    // The kana and its look-alikes are captured by value, so the callback doesn't depend on the
    // locals it was made from. It returns a string of its own, since one branch yields a catalogue
    // name and the other a newly built one.
    auto label = [isKatakana, character, similars = KanaMazeRows::Similars(pattern)](const CommonSpriteMaster& picture, bool isRoad) {
        const std::string& name = picture.GetName(isKatakana);
        return isRoad ? name : WrongName(name, character, similars);
    };
    const WorkTitle title = RowTitle(setupData, isKatakana ? "katakana" : "hiragana", {});
    const Pictures cellPictures = CellPictures(grid, Pools{pool, pool});
    const Labels labels{label, {}};
    // Title, pictures and labels are locals of this coroutine, so they stay alive in its frame
    // while BuildAsync is awaited.
    co_await BuildAsync(this, setupData, *m_coreController.Get(), m_mazeCellSource.Get(), grid, cellPictures, labels, workVoicePlayer,
                        title, ScaleFor32(grid, m_overrideScale));
}

}  // namespace MyProject

/*
 * Builds a maze of pictures whose names each lack one kana; the road runs through the names that
 * the asked kana completes. SetupAsync finds the task row, takes one of the grids offered for it,
 * spreads the two pools of PoolsFor over the cells and passes the label functions to the shared
 * BuildAsync. HiddenName relies on that split, since it searches for the asked kana in road names
 * only. Validate asks for the same pools and grids as SetupAsync, so a change to either query has
 * to be made in both.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterNameEmptyMaze1/CharacterNameEmptyMaze1Controller.h"

#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/KanaMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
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
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterNameEmptyMaze1Controller, CharacterNameEmptyMaze1Controller);

using namespace CharacterPictureMaze;
using Controller = CharacterNameEmptyMaze1Controller;

// Each picture that passes the script check lands in exactly one pool. For "い", "いちご" goes to the
// road and "りんご" to the others, so no gap off the road can be filled by the asked kana.
Pools Controller::PoolsFor(const std::string& character, bool isKatakana) {
    Pools pools;
    for (const CommonSpriteMaster* row : Named(isKatakana)) {
        if (isKatakana && !row->HasKatakanaName()) continue;
        (row->ContainsName(isKatakana, character) ? pools.road : pools.other).push_back(row);
    }
    return pools;
}

std::string Controller::HiddenName(const std::string& name, const std::string& character, bool isRoad) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(name);
    // The index counts characters of the split name, not bytes. For "いちご" and "ち" on the road the
    // loop stops at 1; a kana that occurs twice is hidden at its first place only. Without a match
    // the index would end at the character count, which is why road names must come from the road
    // pool.
    int index = 0;
    if (isRoad) {
        while (static_cast<size_t>(index) < characters.size() && characters[static_cast<size_t>(index)] != character) ++index;
    } else {
        index = Sorvel::EnumerableExtensionMethods::Random().Next(static_cast<int>(characters.size()));
    }
    return HoleAt(name, index);
}

void Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids) {
    for (const WorkCharacterNameEmptyMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // A kana of the other script would leave the road without a single name.
        if (row.Character().empty() || KatakanaUtils::IsKatakana(row.Character()) != row.IsKatakana())
            throw Platform::InvalidOperationException(where + "the kana \"" + row.Character() + "\" is not of the task's script");
        // The script check above has to pass first, because the pools are built from the kana and
        // the script together. The first bad task throws and ends the walk through the table.
        CheckFills(PoolsFor(row.Character(), row.IsKatakana()), grids.GetPatternMastersByMaxNumber(row, row.CommonSpriteCount()), where);
    }
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkCharacterNameEmptyMaze1Master& row = KanaTaskTable::FindTaskRow<WorkCharacterNameEmptyMaze1Master>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, GridPatterns(setupData)); });
    const bool isKatakana = row.IsKatakana();
    const std::string character = row.Character();
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(GridPatterns(setupData).GetPatternMastersByMaxNumber(row, row.CommonSpriteCount()));

    // The first function gives the name with its hole, the second the whole name, on and off the
    // road alike. Both capture by value, so they do not depend on the locals of this method.
    Labels labels{[isKatakana, character](const CommonSpriteMaster& picture, bool isRoad) {
                      return HiddenName(picture.GetName(isKatakana), character, isRoad);
                  },
                  [isKatakana](const CommonSpriteMaster& picture, bool) { return picture.GetName(isKatakana); }};
    const Pictures cellPictures = CellPictures(grid, PoolsFor(character, isKatakana));
    const WorkTitle title = RowTitle(setupData, {}, {{"kana", character, VoiceUtils::GetVoiceFileName(character).value_or("")}});
    co_await BuildAsync(this, setupData, *m_coreController.Get(), m_mazeCellSource.Get(), grid, cellPictures, labels, workVoicePlayer, title,
                        ScaleFor32(grid, m_overrideScale));
}

}  // namespace MyProject

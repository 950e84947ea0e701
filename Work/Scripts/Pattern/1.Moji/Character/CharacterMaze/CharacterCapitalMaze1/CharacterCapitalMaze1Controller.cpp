/*
 * Builds a picture maze around one kana drawn from the task's capitals. Setup finds the task row,
 * draws the kana and a grid, sorts the pictures into a road pool and an other pool by first kana,
 * and hands cell pictures, labels and title to the shared build step. Matching and the voice file
 * use the kana as the row gives it; katakana is made only for what is shown. Validate asks for
 * grids and pools just as setup does, so the two must change together.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterCapitalMaze1/CharacterCapitalMaze1Controller.h"

#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/KanaMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterCapitalMaze1Controller, CharacterCapitalMaze1Controller);

using namespace CharacterPictureMaze;

// One pass puts a picture in exactly one pool: for "か", a picture whose Capital() is "か" goes to
// the road, any other to the rest. A capital that no name begins with leaves the road pool empty.
Pools CharacterCapitalMaze1Controller::PoolsFor(const std::string& capital) {
    Pools pools;
    // Any picture may start with the kana, of a category or not.
    for (const CommonSpriteMaster* row : OfNameLength(false)) (row->Capital() == capital ? pools.road : pools.other).push_back(row);
    return pools;
}

std::string CharacterCapitalMaze1Controller::Label(const CommonSpriteMaster& picture, bool isKatakana) {
    return isKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(picture.Name()) : picture.Name();
}

void CharacterCapitalMaze1Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids) {
    for (const WorkCharacterCapitalMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // Without this test a row with no capitals would pass, since the loop below would have
        // nothing to check.
        if (row.Capitals().empty()) throw Platform::InvalidOperationException(where + "no capital to ask");
        const Grids offered = grids.GetPatternMastersByMaxNumber(row, row.CommonSpriteCount());
        // Setup draws the capital and the grid separately, so each capital is checked against the
        // whole set of offered grids.
        for (const std::string& capital : row.Capitals()) CheckFills(PoolsFor(capital), offered, where + capital + ": ");
    }
}

Platform::Task<> CharacterCapitalMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkCharacterCapitalMaze1Master& row = KanaTaskTable::FindTaskRow<WorkCharacterCapitalMaze1Master>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, GridPatterns(setupData)); });
    const bool isKatakana = row.IsKatakana();
    const std::string capital = UsedCharacters::UnusedElementAtRandom(row.Capitals());
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(GridPatterns(setupData).GetPatternMastersByMaxNumber(row, row.CommonSpriteCount()));

    const std::string shown = isKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(capital) : capital;
    // The road flag is ignored: names are spelled the same on and off the road, so only the first
    // kana tells the cells apart.
    auto label = [isKatakana](const CommonSpriteMaster& picture, bool) { return Label(picture, isKatakana); };
    const Pictures cellPictures = CellPictures(grid, PoolsFor(capital));
    const Labels labels{label, {}};
    // The title shows the converted kana but looks up the voice by the unconverted one; with no
    // voice file name the text goes in with an empty one.
    const WorkTitle title = RowTitle(setupData, {}, {{"capital", shown, VoiceUtils::GetVoiceFileName(capital).value_or("")}});
    co_await BuildAsync(this, setupData, *m_coreController.Get(), m_mazeCellSource.Get(), grid, cellPictures, labels, workVoicePlayer, title,
                        ScaleFor32(grid, m_overrideScale));
}

}  // namespace MyProject

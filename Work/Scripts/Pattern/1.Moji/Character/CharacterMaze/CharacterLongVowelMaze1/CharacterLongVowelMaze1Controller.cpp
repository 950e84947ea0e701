/*
 * Builds a maze whose road cells carry the right spelling of a long-vowel name and whose other
 * cells carry the wrong one. Setup takes the script from the task row, draws a grid, and uses one
 * pool of pictures for both kinds of cell, so a picture by itself says nothing about the road. The
 * label function makes the difference when it is told whether a cell is on the road. Validate
 * builds the pool in the same way and checks it against the task's grids.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterLongVowelMaze1/CharacterLongVowelMaze1Controller.h"

#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/KanaMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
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
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterLongVowelMaze1Controller, CharacterLongVowelMaze1Controller);

using namespace CharacterPictureMaze;
using Controller = CharacterLongVowelMaze1Controller;

// Both scripts start from the same Named(false) list, so the katakana pool is the hiragana pool
// less the pictures without a katakana name. That filter matters because road labels ask for the
// katakana name itself.
Pictures Controller::Pool(bool isKatakana) {
    Pictures pool;
    for (const CommonSpriteMaster* row : Named(false))
        if (row->HasLongVowelName() && (!isKatakana || row->HasKatakanaName())) pool.push_back(row);
    return pool;
}

// Only the wrong spelling is converted from hiragana; the right katakana spelling is the picture's
// own name, read in the label function.
std::string Controller::WrongName(const CommonSpriteMaster& picture, bool isKatakana) {
    return isKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(picture.LongVowelName()) : picture.LongVowelName();
}

void Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids) {
    for (const WorkCharacterLongVowelMaze1Master& row : table) {
        // The pool depends on nothing in the row but its script, so tasks of one script differ
        // only in their grids.
        const Pictures pool = Pool(row.IsKatakana());
        CheckFills(Pools{pool, pool}, ExactGrids(grids, row), tableName + " task " + std::to_string(row.TaskId()) + ": ");
    }
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkCharacterLongVowelMaze1Master& row = KanaTaskTable::FindTaskRow<WorkCharacterLongVowelMaze1Master>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, GridPatterns(setupData)); });
    const bool isKatakana = row.IsKatakana();
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(GridPatterns(setupData).GetPatternMasters(row));
    const Pictures pool = Pool(isKatakana);
    auto label = [isKatakana](const CommonSpriteMaster& picture, bool isRoad) {
        return isRoad ? picture.GetName(isKatakana) : WrongName(picture, isKatakana);
    };
    const WorkTitle title = RowTitle(setupData, {}, {});
    // The same pool goes in twice because any picture can be spelled either way.
    const Pictures cellPictures = CellPictures(grid, Pools{pool, pool});
    const Labels labels{label, {}};
    co_await BuildAsync(this, setupData, *m_coreController.Get(), m_mazeCellSource.Get(), grid, cellPictures, labels, workVoicePlayer,
                        title, ScaleFor32(grid, m_overrideScale));
}

}  // namespace MyProject

/*
 * Builds a maze of pictures with names, where the road cells carry the right name and the other
 * cells a wrong one. A single pool of pictures with names of equal length feeds both kinds of
 * cell, so neither the picture nor the length of its name gives the road away. SetupAsync puts the
 * difference into the label function alone, which calls WrongName for cells off the road.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterNameSpriteMaze1/CharacterNameSpriteMaze1Controller.h"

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
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterNameSpriteMaze1Controller, CharacterNameSpriteMaze1Controller);

using namespace CharacterPictureMaze;
using Controller = CharacterNameSpriteMaze1Controller;

Pictures Controller::Pool(int length, bool isKatakana) {
    Pictures pool;
    // Length is counted in kana of the task's script, so a picture may belong to the pool in one
    // script and not in the other.
    for (const CommonSpriteMaster* row : Named(isKatakana))
        if (static_cast<int>(row->GetNameCharacters(isKatakana).size()) == length) pool.push_back(row);
    return pool;
}

std::string Controller::WrongName(const Pictures& pool, const CommonSpriteMaster& picture, bool isKatakana) {
    const std::string& name = picture.GetName(isKatakana);
    // The three lists are nested: sharing lies within sameKind, and sameKind within others. One
    // pass over the pool fills them all.
    Pictures others, sameKind, sharing;
    for (const CommonSpriteMaster* row : pool) {
        // Compares names, not rows, so a different picture with the same name is skipped too; its
        // name would be correct for this picture.
        if (row->GetName(isKatakana) == name) continue;
        others.push_back(row);
        if (row->SpriteCategoryId() != picture.SpriteCategoryId()) continue;
        sameKind.push_back(row);
        for (const std::string& c : picture.GetNameCharacters(isKatakana))
            if (row->ContainsName(isKatakana, c)) {
                sharing.push_back(row);
                // One common kana is enough. Without the break, a row sharing two kana would enter
                // the list twice and be drawn more often.
                break;
            }
    }
    // The closest list that is not empty wins. With 5 other names, 2 of the same category and none
    // of those sharing a kana, the draw is among the 2.
    const Pictures& from = !sharing.empty() ? sharing : !sameKind.empty() ? sameKind : others;
    const CommonSpriteMaster* chosen = UsedCommonSpriteManager::UnusedElementAtRandom(from);
    return chosen ? chosen->GetName(isKatakana) : std::string();
}

void Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids) {
    for (const WorkCharacterNameSpriteMaze1Master& row : table) {
        const Pictures pool = Pool(row.NameLength(), row.IsKatakana());
        // The pool stands for both road and other pictures, just as in SetupAsync, so the check
        // sees the same supply as the build.
        CheckFills(Pools{pool, pool}, ExactGrids(grids, row), tableName + " task " + std::to_string(row.TaskId()) + ": ");
    }
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkCharacterNameSpriteMaze1Master& row = KanaTaskTable::FindTaskRow<WorkCharacterNameSpriteMaze1Master>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, GridPatterns(setupData)); });
    const bool isKatakana = row.IsKatakana();
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(GridPatterns(setupData).GetPatternMasters(row));
    const Pictures pool = Pool(row.NameLength(), isKatakana);
    // The pool is captured by value, so the label function keeps its own list to draw wrong names
    // from while BuildAsync uses it.
    auto label = [isKatakana, pool](const CommonSpriteMaster& picture, bool isRoad) {
        return isRoad ? picture.GetName(isKatakana) : WrongName(pool, picture, isKatakana);
    };
    const WorkTitle title = RowTitle(setupData, {}, {});
    const Pictures cellPictures = CellPictures(grid, Pools{pool, pool});
    const Labels labels{label, {}};
    co_await BuildAsync(this, setupData, *m_coreController.Get(), m_mazeCellSource.Get(), grid, cellPictures, labels, workVoicePlayer,
                        title, ScaleFor32(grid, m_overrideScale));
}

}  // namespace MyProject

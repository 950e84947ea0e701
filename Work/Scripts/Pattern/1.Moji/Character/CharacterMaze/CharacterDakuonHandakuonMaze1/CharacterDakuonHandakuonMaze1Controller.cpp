/*
 * Builds a maze in which the spelling, not the picture, marks the road. Setup draws a voiced kana
 * from the task, collects pictures whose names hold it or its plain kana, and offers that one list
 * for road and other cells alike; the label step then gives road cells the right name and the
 * others a name with the mark swapped. Split decides which names qualify, and WrongName relies on
 * that choice, since it needs one of the two kana in the name. Validate repeats the counting
 * without the random draw.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterDakuonHandakuonMaze1/CharacterDakuonHandakuonMaze1Controller.h"

#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/KanaMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMasterTable.h"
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

PLATFORM_REGISTER_COMPONENT(CharacterDakuonHandakuonMaze1Controller, CharacterDakuonHandakuonMaze1Controller);

using namespace CharacterPictureMaze;
using Controller = CharacterDakuonHandakuonMaze1Controller;

namespace {
// Those with the kana, and those with only its plain kana, of which as many are drawn anew per task.
std::pair<Pictures, Pictures> Split(const std::string& character) {
    // The script of the asked kana decides which of a picture's names is searched, here and again
    // when the labels are made.
    const bool isKatakana = KatakanaUtils::IsKatakana(character);
    const std::string base = Controller::BaseCharacter(character);
    std::pair<Pictures, Pictures> split;
    for (const CommonSpriteMaster* row : Named(isKatakana)) {
        // The voiced kana is tested first, so the two lists never overlap: for "が", "かがみ" holds
        // both kana and goes to the first list only. Without a plain kana the second list stays
        // empty.
        if (row->ContainsName(isKatakana, character)) split.first.push_back(row);
        else if (!base.empty() && row->ContainsName(isKatakana, base)) split.second.push_back(row);
    }
    return split;
}
}  // namespace

// The empty result is a signal to the callers: Split then collects no plain-kana names, and
// Validate rejects the task.
std::string Controller::BaseCharacter(const std::string& character) {
    const DakutenHandakutenMaster* row = DakutenHandakutenMasterTable::FindByCharacter(character);
    return row ? row->OriginalCharacter() : std::string();
}

// The draw is sized by the first list to balance the two kinds: 5 names with the kana and 8 with
// only the plain one give 5 + 5 = 10 candidates, and the 5 plain ones can differ from call to
// call.
Pictures Controller::Candidates(const std::string& character) {
    auto [with, without] = Split(character);
    Pictures candidates = with;
    for (const CommonSpriteMaster* row : Sorvel::EnumerableExtensionMethods::RandomElements(without, static_cast<int>(with.size())))
        candidates.push_back(row);
    return candidates;
}

std::string Controller::WrongName(const std::string& name, const std::string& character) {
    using Sorvel::StringExtensionMethods::ReplaceFirst;
    const std::string base = BaseCharacter(character);
    // Same order of tests as in Split: for "が", "めがね" becomes "めかね" and "かがみ" becomes "かかみ", while
    // "かめ", which has no "が", falls through to the next line and becomes "がめ".
    if (name.find(character) != std::string::npos) return ReplaceFirst(name, character, base);
    return ReplaceFirst(name, base, character);
}

void Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                          const WorkGridMaze1PatternMasterTableObject& grids) {
    KanaMazeRows::ForEachAskedCharacter(table, tableName, patterns, [&](const WorkTaskMazeCharactersMaster& row, const std::string& where,
                                                                        const std::string& character, const WorkCharacterDakuonHandakuonMaze1PatternMaster& pattern) {
        // Must be settled before the counts: with no plain kana WrongName would have nothing to
        // put in the kana's place.
        if (BaseCharacter(character).empty()) throw Platform::InvalidOperationException(where + character + " has no plain kana");
        // The draw from the plain-kana names is random, so check the count every draw gives.
        const auto [with, without] = Split(character);
        Pools pools;
        pools.road = with;
        // The smaller of the two sizes keeps the end iterator inside the plain-kana list: 5 and 8
        // names give 5 + 5 = 10, 5 and 3 give 5 + 3 = 8. Which names are taken does not matter
        // here, only how many.
        pools.road.insert(pools.road.end(), without.begin(), without.begin() + static_cast<long>(std::min(with.size(), without.size())));
        pools.other = pools.road;
        CheckFills(pools, grids.GetPatternMastersByCellCount(row, pattern.CommonSpriteCount()), where + character + ": ");
    });
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    // Fetched before the row because the validation lambda below refers to it.
    const PatternTable& patterns = setupData.Tables().Get<WorkCharacterDakuonHandakuonMaze1PatternMaster>("characters");
    const WorkTaskMazeCharactersMaster& row = KanaTaskTable::FindTaskRow<WorkTaskMazeCharactersMaster>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, patterns, GridPatterns(setupData)); });
    const std::string character = UsedCharacters::UnusedElementAtRandom(row.Characters());
    // Needs a pattern row for the drawn kana; its picture count then narrows the choice of grids
    // below.
    const WorkCharacterDakuonHandakuonMaze1PatternMaster& pattern = *KanaMazeRows::FindByCharacter(patterns, character);
    const bool isKatakana = KatakanaUtils::IsKatakana(character);
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(GridPatterns(setupData).GetPatternMastersByCellCount(row, pattern.CommonSpriteCount()));

    // Drawn once and used for both pools. A second call could give another random selection, and
    // the road and the other cells would no longer share one list.
    const Pictures candidates = Candidates(character);
    // The kana and the script are captured by value, so the label function does not depend on this
    // method's locals.
    auto label = [isKatakana, character](const CommonSpriteMaster& picture, bool isRoad) {
        const std::string& name = picture.GetName(isKatakana);
        return isRoad ? name : WrongName(name, character);
    };
    const WorkTitle title = RowTitle(setupData, {}, {});
    const Pictures cellPictures = CellPictures(grid, Pools{candidates, candidates});
    const Labels labels{label, {}};
    co_await BuildAsync(this, setupData, *m_coreController.Get(), m_mazeCellSource.Get(), grid, cellPictures, labels, workVoicePlayer,
                        title, ScaleFor32(grid, m_overrideScale));
}

}  // namespace MyProject

/*
 * Draws the question of the voiced-mark works: a kana row is found by task number or through a
 * review row, its marked and plain kana are paired with one as the answer, and a picture whose
 * name holds that answer is picked. The checks use the same candidate search as the pick, so a row
 * that passes them has a picture for whichever kana is drawn. They throw with the row or task in
 * the message, before a question is built.
 */
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/Common/DakutenHandakutenPictures.h"

#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacterManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::DakutenHandakutenPictures {

// The order and the answer are drawn separately, so the answer's place in the shuffled pair gives
// nothing away.
Pair DrawPair(const DakutenHandakutenMaster& row) {
    Pair pair{{row.Character(), row.OriginalCharacter()}, {}, {}};
    Sorvel::EnumerableExtensionMethods::Shuffle(pair.shuffled);
    // The index must be 0 or 1, because the other kana is read at 1 - answer: a draw of 0 makes
    // shuffled[0] the answer and shuffled[1] the other.
    const size_t answer = static_cast<size_t>(Sorvel::EngineRandom::Range(0, 2));
    pair.answer = pair.shuffled[answer];
    pair.other = pair.shuffled[1 - answer];
    return pair;
}

// The length is counted on the same form of the name for both scripts, while the search for the
// kana follows isKatakana. With a limit of 4, a name of five characters is dropped even if it
// holds the kana. No match gives an empty list, not an error.
std::vector<const CommonSpriteMaster*> Candidates(const std::string& kana, bool isKatakana, int maxNameLength) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (static_cast<int>(picture->GetNameCharacters(false).size()) <= maxNameLength && picture->ContainsName(isKatakana, kana))
            out.push_back(picture);
    return out;
}

const CommonSpriteMaster& Pick(const std::string& kana, bool isKatakana, int maxNameLength) {
    // A null result stands for no candidate and is turned into an exception, so callers can use
    // the reference without a test.
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(Candidates(kana, isKatakana, maxNameLength));
    if (!picture) throw Platform::InvalidOperationException("no picture whose name holds " + kana);
    return *picture;
}

void CheckPictures(const DakutenHandakutenMaster& row, int maxNameLength, const std::string& where) {
    // Both kana are checked because DrawPair may make either one the answer.
    for (const std::string& kana : {row.Character(), row.OriginalCharacter()})
        if (Candidates(kana, row.IsKatakana(), maxNameLength).empty())
            throw Platform::InvalidOperationException(where + "no picture of at most " + std::to_string(maxNameLength) + " kana holds " + kana);
}

const DakutenHandakutenMaster& NumberedRow(int taskId, const std::string& where) {
    const int count = static_cast<int>(DakutenHandakutenMasterTable::All().size());
    // Task ids count from 1 and the last row is included: with 50 rows, 1 and 50 are accepted, 0
    // and 51 throw. The bound follows the table's size, so added rows need no change here.
    if (taskId < 1 || taskId > count)
        throw Platform::InvalidOperationException(where + "task " + std::to_string(taskId) + " numbers no voiced kana (1 to " +
                                                  std::to_string(count) + ")");
    return DakutenHandakutenMasterTable::FindByNumber(taskId);
}

const DakutenHandakutenMaster& NumberedTask(const WorkMixPatternSetupData& setupData, int maxNameLength) {
    const std::string where = setupData.Row().Id() + ": ";
    // The check covers the tasks the missions play, not just the current one, so a bad row shows
    // up when the first task is set up rather than when its own turn comes.
    setupData.Tables().CheckOnce([&] {
        for (int taskId : KanaTaskTable::PlayedTaskIds(setupData))
            CheckPictures(NumberedRow(taskId, where), maxNameLength, where + "task " + std::to_string(taskId) + ": ");
    });
    return NumberedRow(setupData.TaskId(), where);
}

// Each kana is looked up in the voiced-kana table before its pictures are checked, since the
// picture check needs the row found there. A limit of 0 or less skips the pictures and checks the
// kana alone.
void ValidateReview(const ReviewTable& table, const std::string& tableName, int maxNameLength) {
    for (const WorkDakutenHandakutenHiraganaReviewMaster& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<std::string> characters = MasterText::Characters(row.Characters());
        if (characters.empty()) throw Platform::InvalidOperationException(where + "no kana");
        for (const std::string& kana : characters) {
            const DakutenHandakutenMaster* voiced = DakutenHandakutenMasterTable::FindByCharacter(kana);
            if (!voiced) throw Platform::InvalidOperationException(where + kana + " is no voiced or half-voiced kana");
            if (maxNameLength > 0) CheckPictures(*voiced, maxNameLength, where);
        }
    }
}

const DakutenHandakutenMaster& ReviewKana(const std::shared_ptr<const ReviewTable>& given, const WorkMixPatternSetupData& setupData,
                                          int maxNameLength) {
    const auto validate = [maxNameLength](const ReviewTable& table, const std::string& name) { ValidateReview(table, name, maxNameLength); };
    const WorkDakutenHandakutenHiraganaReviewMaster& row = KanaTaskTable::FindTaskRow(given, setupData, validate);
    // The lookup is dereferenced without a test, so each kana of the review row must be in the
    // voiced-kana table; ValidateReview throws on a row that breaks this.
    return *DakutenHandakutenMasterTable::FindByCharacter(UsedCharacterManager::Get(row.Characters()));
}

}  // namespace MyProject::DakutenHandakutenPictures

/*
 * Chooses pictures whose names suit a small-kana task row. Qualifies holds the rule, Candidates
 * applies it to the distinct pictures of the catalogue, and both Validate and Pick build on
 * Candidates, so the check covers the same pictures that can be drawn. Pick finds the task's row,
 * with Validate passed along as the table's check, then draws a picture and reports the row's
 * script.
 */
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/Common/SmallCharacterPictures.h"

#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/KanaSmallMaster/Master/Generated/Scripts/Runtime/KanaSmallMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SmallCharacterPictures {

namespace {
// Turns the exception into an answer: GetSmallCharacterData is called just to see whether it
// throws InvalidOperationException. Other exception types pass through.
bool FormsDiffer(const CommonSpriteMaster& picture, bool isKatakana) {
    try {
        picture.GetSmallCharacterData(isKatakana);
        return true;
    } catch (const Platform::InvalidOperationException&) {
        return false;
    }
}
}  // namespace

// Three tests must hold: a small-character name in the row's script, a listed length, and at least
// one of the row's kana. The cheap tests come first, before the row's kana are split.
bool Qualifies(const CommonSpriteMaster& picture, const WorkSmallCharacterSelect1Master& row) {
    const bool isKatakana = row.IsKatakana();
    if (!picture.HasSmallCharacterName(isKatakana)) return false;
    const int length = static_cast<int>(picture.NameCharacters().size());
    const auto& lengths = row.Lengths();
    // The length must be listed exactly: with lengths 3 and 5, a name of four characters is turned
    // down.
    if (std::find(lengths.begin(), lengths.end(), length) == lengths.end()) return false;
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Characters());
    return std::any_of(characters.begin(), characters.end(), [&](const std::string& kana) {
        // One match of either kind is enough. The first test passes false whatever the row's
        // script is, while the second follows the row.
        return picture.ContainsName(false, kana) || picture.ContainsSmallCharacterName(isKatakana, kana);
    });
}

std::vector<const CommonSpriteMaster*> Candidates(const WorkSmallCharacterSelect1Master& row) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (Qualifies(*picture, row)) out.push_back(picture);
    return out;
}

// Stops at the first fault with a message naming the table and the task. With maxNameLength 5,
// lengths 1 to 5 pass and 0 or 6 throw.
void Validate(const Table& table, const std::string& tableName, int maxNameLength) {
    for (const WorkSmallCharacterSelect1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.Lengths().empty() || row.Characters().empty()) throw Platform::InvalidOperationException(where + "no length or no kana");
        for (int length : row.Lengths())
            if (length < 1 || length > maxNameLength)
                throw Platform::InvalidOperationException(where + "length " + std::to_string(length) + " is outside 1 to " + std::to_string(maxNameLength));
        const std::vector<const CommonSpriteMaster*> pictures = Candidates(row);
        if (pictures.empty()) throw Platform::InvalidOperationException(where + "no picture");
        // One picture with equal forms fails the whole table, even if the row has others, since
        // Pick could draw it.
        for (const CommonSpriteMaster* picture : pictures)
            if (!FormsDiffer(*picture, row.IsKatakana()))
                throw Platform::InvalidOperationException(where + "picture " + picture->CommonSpriteId() + " is written the same in both forms");
    }
}

// isKatakana is written only on success; when an exception is thrown the caller's value stays as
// it was.
const CommonSpriteMaster& Pick(const std::shared_ptr<const Table>& table, const WorkMixPatternSetupData& setupData, bool& isKatakana) {
    const int maxNameLength = setupData.Row().Int("max_name_length");
    // The lambda binds the setup's maximum by value, which fits the three-argument Validate to a
    // check taking the rows and a name.
    const WorkSmallCharacterSelect1Master& row =
        KanaTaskTable::FindTaskRow(table, setupData, [maxNameLength](const Table& rows, const std::string& name) { Validate(rows, name, maxNameLength); });
    // The run's picture picker starts a new pass over a row's few pictures in the middle of a mission; the
    // mission asks each picture once while the row has others.
    const std::vector<const CommonSpriteMaster*> candidates = Candidates(row);
    // The key carries a prefix of its own, so a picture is remembered as small-character: plus its
    // id. It also copes with a null draw, which the next line turns into an exception.
    const CommonSpriteMaster* picture = AskedInScene::DrawNew([&] { return UsedCommonSpriteManager::UnusedElementAtRandom(candidates); },
                                                              [](const CommonSpriteMaster* p) { return "small-character:" + (p ? p->CommonSpriteId() : std::string()); });
    if (!picture) throw Platform::InvalidOperationException(KanaTaskTable::TableName(table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) + ": no picture");
    isKatakana = row.IsKatakana();
    return *picture;
}

}  // namespace MyProject::SmallCharacterPictures

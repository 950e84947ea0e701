/*
 * Finds a task's row, checks the table behind it and draws the picture to ask about. Pick is the
 * entry point: it hands Validate to the row lookup, narrows the picture catalogue to the row's ids
 * with Candidates, and draws from those. Validate uses Candidates too, so an id that passes the
 * check is one that Pick can find.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowel/Common/LongVowelPictures.h"

#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::LongVowelPictures {

namespace {
// Names of four and four kana that differ in one place pass; four against five do not, since a
// position in one would not match the other.
bool Differ(const CommonSpriteMaster& picture) {
    // Both forms the same length, differing somewhere: the gap and the wrong kana exist.
    return picture.HasLongVowelName() && picture.LongVowelName() != picture.Name() &&
           MasterText::Length(picture.Name()) == MasterText::Length(picture.LongVowelName());
}
}  // namespace

// Walks the catalogue and not the id list, so the result is in catalogue order, an id listed twice
// gives one picture, and an unknown id is dropped without an error.
std::vector<const CommonSpriteMaster*> Candidates(const WorkLongVowelSelect2Master& row) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        const auto& ids = row.CommonSpriteIds();
        if (std::find(ids.begin(), ids.end(), picture->CommonSpriteId()) != ids.end()) out.push_back(picture);
    }
    return out;
}

void Validate(const Table& table, const std::string& tableName) {
    for (const WorkLongVowelSelect2Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.CommonSpriteIds().empty()) throw Platform::InvalidOperationException(where + "no picture");
        const std::vector<const CommonSpriteMaster*> pictures = Candidates(row);
        for (const std::string& id : row.CommonSpriteIds()) {
            const auto it = std::find_if(pictures.begin(), pictures.end(), [&](const CommonSpriteMaster* p) { return p->CommonSpriteId() == id; });
            // Candidates drops ids it cannot find, so each listed id is looked up again here to
            // report the missing one by name.
            if (it == pictures.end()) throw Platform::InvalidOperationException(where + "picture " + id + " is not the first of its group");
            if (!Differ(**it)) throw Platform::InvalidOperationException(where + "picture " + id + " has no long vowel form to tell apart");
        }
    }
}

// A null table is allowed and means that the row's own tables are used. The reference returned
// points at the catalogue's picture, not at a copy.
const CommonSpriteMaster& Pick(const std::shared_ptr<const Table>& table, const WorkMixPatternSetupData& setupData) {
    const WorkLongVowelSelect2Master& row = KanaTaskTable::FindTaskRow(table, setupData, &Validate);
    // The run's picture picker starts a new pass over a row's few pictures in the middle of a mission; the
    // mission asks each picture once while the row has others.
    const std::vector<const CommonSpriteMaster*> candidates = Candidates(row);
    // The key is built from the picture's id, so each work that picks through here uses the same
    // key for the same picture. A null draw gives the bare prefix and is not dereferenced.
    const CommonSpriteMaster* picture = AskedInScene::DrawNew([&] { return UsedCommonSpriteManager::UnusedElementAtRandom(candidates); },
                                                              [](const CommonSpriteMaster* p) { return "long-vowel:" + (p ? p->CommonSpriteId() : std::string()); });
    // A null draw has to stop here, before the dereference below; the flag only chooses the table
    // name for the message.
    if (!picture) throw Platform::InvalidOperationException(KanaTaskTable::TableName(table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) + ": no picture");
    return *picture;
}

}  // namespace MyProject::LongVowelPictures

/*
 * Picks one picture and a second name of equal length, then leaves display and judging to
 * m_coreController. SetupAsync finds the task row, draws a length, gathers the pictures with
 * Candidates, and takes the rival name from Others. Validate runs the same two helpers over the
 * whole table beforehand, so the random picks in SetupAsync can count on lists that are not empty.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectName1/WisdomSelectName1Controller.h"

#include <algorithm>
#include "Base/Master/ThinkingThingMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectName1Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::WisdomSelectName1 {

PLATFORM_REGISTER_COMPONENT(WisdomSelectName1Controller, WisdomSelectName1Controller);

// Filters the distinct catalogue by category, then script, then length. The length is the number
// of entries from GetNameCharacters, not the byte size of the string, which would be larger for
// Japanese text.
WisdomSelectName1Controller::Pictures WisdomSelectName1Controller::Candidates(const WorkWisdomSelectName1Master& row, int length) {
    const auto& categories = row.CommonSpriteCategoryIds();
    Pictures out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        if (std::find(categories.begin(), categories.end(), picture->SpriteCategoryId()) == categories.end()) continue;
        // Pictures lacking a katakana name drop out before their katakana characters are asked
        // for.
        if (row.IsKatakana() && !picture->HasKatakanaName()) continue;
        if (static_cast<int>(picture->GetNameCharacters(row.IsKatakana()).size()) == length) out.push_back(picture);
    }
    return out;
}

// Group and name are both compared, since two groups may hold pictures of the same name and that
// name would be a second right answer. The result is empty when each candidate shares one or the
// other with `shown`.
WisdomSelectName1Controller::Pictures WisdomSelectName1Controller::Others(const Pictures& candidates, const CommonSpriteMaster& shown) {
    Pictures out;
    for (const CommonSpriteMaster* other : candidates)
        if (other != &shown && other->CommonSpriteGroupId() != shown.CommonSpriteGroupId() && other->Name() != shown.Name()) out.push_back(other);
    return out;
}

void WisdomSelectName1Controller::Validate(const Table& table, const std::string& tableName) {
    for (const WorkWisdomSelectName1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.CommonSpriteCategoryIds().empty()) throw Platform::InvalidOperationException(where + "no picture category");
        if (row.Lengths().empty()) throw Platform::InvalidOperationException(where + "no name length");
        for (int length : row.Lengths()) {
            // Any picture of the length may be shown, so every one needs another name beside it.
            const Pictures candidates = Candidates(row, length);
            // The emptiness test is needed because all_of is true for an empty list. One candidate
            // alone fails too, as Others then finds nothing beside it.
            const bool paired = !candidates.empty() && std::all_of(candidates.begin(), candidates.end(), [&](const CommonSpriteMaster* picture) {
                return !Others(candidates, *picture).empty();
            });
            if (!paired)
                throw Platform::InvalidOperationException(where + "no two pictures of other groups and names with " + std::to_string(length) +
                                                          "-character names");
        }
    }
}

Platform::Task<> WisdomSelectName1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const std::string& tableName = setupData.Row().TablePath("tasks");
    const Table& table = setupData.Tables().Get<WorkWisdomSelectName1Master>("tasks");
    // Has to precede the draws below: a length without a pair would leave Others empty and `other`
    // without a picture to name.
    setupData.Tables().CheckOnce([&] { Validate(table, tableName); });
    const WorkWisdomSelectName1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(tableName + ": no task row for task id " + std::to_string(setupData.TaskId()));

    const int length = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->Lengths());
    const Pictures candidates = Candidates(*row, length);
    const CommonSpriteMaster* shown = UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
    // Drawn from the same candidates as `shown`, so the two names have the same number of
    // characters and length gives no hint.
    const CommonSpriteMaster* other = UsedCommonSpriteManager::UnusedElementAtRandom(Others(candidates, *shown));
    // Both texts are stored before the core's setup is awaited, so the accessors already return
    // the new names while it runs.
    m_correctText = shown->GetName(row->IsKatakana());
    m_incorrectText = other->GetName(row->IsKatakana());
    co_await m_coreController->SetupAsync(setupData, shown, nullptr, m_correctText, m_incorrectText);
}

}  // namespace MyProject::WisdomSelectName1

/*
 * Pairs the first two kanji of a task row with words that hold them and hands the pairs to kanji
 * core 26. The local CheckRows adds to the core's own check the demand that each of the two kanji
 * occurs in some word of the row. SetupAsync gives that check to the row lookup, then draws the
 * pairs and awaits the core.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeTwoWords/KanjiThemeTwoWordsController.h"

#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionData.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/WorkKanjiMissionMasterExtensionMethods.h"

namespace MyProject::Kanji::KanjiTheme::KanjiThemeTwoWords {

PLATFORM_REGISTER_COMPONENT(KanjiThemeTwoWordsController, KanjiThemeTwoWordsController);

namespace {

void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    // Goes first because the loop below reads Kanjis()[0] and [1], and the core's check is the one
    // that refuses rows with fewer than two kanji.
    KanjiCore::KanjiCore26::KanjiCore26Controller::CheckRows(table, name);
    for (const WorkKanjiMissionMaster& row : table.All())
        for (size_t i = 0; i < 2; ++i) {
            const std::string& kanji = row.Kanjis()[i];
            // A kanji counts as held wherever it stands in the word. The kanji 山 and 川 with the
            // words 山道 and 小川 pass; with 山道 alone the row is refused for 川. A third kanji is not
            // looked at.
            if (std::none_of(row.KanjiWords().begin(), row.KanjiWords().end(), [&](const std::string& word) { return word.find(kanji) != std::string::npos; }))
                throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": no word holds " + kanji);
        }
}

}  // namespace

Platform::Task<> KanjiThemeTwoWordsController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(setupData, &CheckRows);
    const auto pairs = WorkKanjiMissionMasterExtensionMethods::GetDatasAtRandom(row);
    // Copied into a vector of its own, which is handed over to the core as a temporary.
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, std::vector<WorkKanjiMissionData>(pairs.begin(), pairs.end()));
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeTwoWords

/*
 * Draws a kanji and a word of the task row independently and passes them to the core together with
 * the row's wrong kanji. Because the draws are independent, CheckRows has to accept a row for each
 * possible pairing, not for pairs at equal positions.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeGapChoice/KanjiThemeGapChoiceController.h"

#include <algorithm>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiSharedKanjiRows.h"

namespace MyProject::Kanji::KanjiTheme::KanjiThemeGapChoice {

PLATFORM_REGISTER_COMPONENT(KanjiThemeGapChoiceController, KanjiThemeGapChoiceController);

namespace {
// The fewest wrong kanji a row must offer beside the one asked; the message in CheckRows spells
// this number out and has to change with it.
constexpr size_t kWrongCount = 2;
}  // namespace

void KanjiThemeGapChoiceController::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    KanjiCore::CheckSharedKanjiRows(table, name, 1, SIZE_MAX);
    for (const WorkKanjiMissionMaster& row : table.All())
        for (const std::string& kanji : row.Kanjis()) {
            const auto& wrong = row.IncorrectKanjis();
            // The asked kanji may stand among the wrong ones but does not count. For A, the list
            // A, B, C leaves two and passes, while A, B leaves one and throws.
            if (static_cast<size_t>(std::count_if(wrong.begin(), wrong.end(), [&](const std::string& k) { return k != kanji; })) < kWrongCount)
                throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": fewer than two wrong kanji besides " + kanji);
        }
}

Platform::Task<> KanjiThemeGapChoiceController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);
    // A copy of the row's entry, so that it can be moved into the core without touching the master
    // data.
    std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
    // Two kanji and three words make six possible tasks, and each must make sense.
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.KanjiWords()));
    // The wrong kanji are passed as the row lists them, unfiltered, so the list can still contain
    // the asked kanji.
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, std::move(kanji), row.IncorrectKanjis(), *word);
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeGapChoice

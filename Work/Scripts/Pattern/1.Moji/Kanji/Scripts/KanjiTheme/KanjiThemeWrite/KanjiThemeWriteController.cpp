/*
 * Starts a kanji writing task on one core from either of two kinds of rows. For
 * KanjiThemeWriteKanjiFirst the task row itself goes to the core's SetupAsync2, after a check that
 * each kanji has a word to stand in. Otherwise the task row leads to a pattern id, the pattern
 * gives the kanji, the word and the samples, and these go to the core's SetupAsync. The second way
 * needs two tables, which are checked together when the task row is looked up.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeWrite/KanjiThemeWriteController.h"

#include <algorithm>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMultiTables.h"

namespace MyProject::Kanji::KanjiTheme::KanjiThemeWrite {

PLATFORM_REGISTER_COMPONENT(KanjiThemeWriteController, KanjiThemeWriteController);

// Each kanji of the row needs a word that contains it, wherever it stands there. The kanji 山 and 川
// with the words 火山 and 川上 pass; without 川上 the row is refused for 川. A row without kanji passes
// this loop.
void KanjiThemeWriteController::CheckKanjiFirstRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All())
        for (const std::string& kanji : row.Kanjis())
            if (std::none_of(row.KanjiWords().begin(), row.KanjiWords().end(), [&](const std::string& word) { return word.find(kanji) != std::string::npos; }))
                throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": no word holds " + kanji);
}

Platform::Task<> KanjiThemeWriteController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    if (setupData.Row().Kind().name == "KanjiThemeWriteKanjiFirst") {
        Platform::Task<> setup = m_coreController->SetupAsync2(setupData, KanjiCore::TaskRowOf(setupData, &CheckKanjiFirstRows));
        co_await setup;
        // Ends the coroutine here, so the pattern tables below are read only for the other kind.
        co_return;
    }
    const MasterTableObject<WorkKanjiMulti1PatternMaster>& patterns = setupData.Tables().Get<WorkKanjiMulti1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    // The lambda captures patterns and patternsName by reference; both are locals of this
    // coroutine declared before the call. The pattern rows are checked first, because the task
    // rows are then checked against that same table.
    const WorkTaskPatternMaster& row = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) {
            KanjiMulti::KanjiMultiTables::CheckPatternRows(patterns, patternsName);
            KanjiMulti::KanjiMultiTables::CheckTaskRows(table, name, patterns);
        });
    // The task row only names patterns; the kanji and the word come from the pattern row with the
    // id picked here.
    const int patternId = UsedPatternIds::GetUnusedPatternId(row);
    const WorkKanjiMulti1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    // Reports an id without a pattern row before the pointer is used.
    if (!pattern) throw Platform::InvalidOperationException(patternsName + ": no pattern " + std::to_string(patternId));
    // Picked from the pattern's own kanji, so the kanji to write is also among the samples.
    std::string kanji = UsedCharacters::UnusedElementAtRandom(pattern->Kanjis());
    // Shuffled once and passed for both list parameters of the core, so the two lists arrive in
    // the same order. Shuffling separately for each would let them differ.
    const std::vector<std::string> samples = Sorvel::EnumerableExtensionMethods::ShuffleSafe(pattern->Kanjis());
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, std::move(kanji), pattern->KanjiWord(), samples, samples);
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeWrite

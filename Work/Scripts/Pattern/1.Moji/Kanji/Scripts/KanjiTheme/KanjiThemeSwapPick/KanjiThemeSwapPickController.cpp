/*
 * Sets up a task of telling a word from the same word with two places exchanged. SetupAsync finds
 * the task row with CheckRows as its check, draws one of the row's words, sets the title and
 * passes the word with the row's HideIndexes to the word pick core. The exchange itself is left to
 * the core; the check here makes sure that it changes the word.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeSwapPick/KanjiThemeSwapPickController.h"

#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiTheme::KanjiThemeSwapPick {

PLATFORM_REGISTER_COMPONENT(KanjiThemeSwapPickController, KanjiThemeSwapPickController);

void KanjiThemeSwapPickController::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const std::string where = name + ": task " + std::to_string(row.TaskId()) + ": ";
        if (row.KanjiWords().empty()) throw MasterDataException(where + "no word");
        // Stands before the word loop, which reads the first two indexes.
        if (row.HideIndexes().size() < 2) throw MasterDataException(where + "fewer than two places to exchange");
        for (const std::string& word : row.KanjiWords()) {
            const auto& pieces = KanjiWordMasterTable::FindByKanjiWord(word)->KanjiRubyDatas();
            const size_t a = static_cast<size_t>(row.HideIndexes()[0]), b = static_cast<size_t>(row.HideIndexes()[1]);
            // The positions count the word's pieces, not its chars, and only the pieces' Kanji()
            // text is compared. With the places 0 and 1, 日本 passes because 本日 differs from it,
            // while a word with 人 in both places is refused. All words of the row are tested, as
            // any of them may be drawn.
            if (pieces[a].Kanji() == pieces[b].Kanji()) throw MasterDataException(where + "word " + word + " reads the same with its places exchanged");
        }
    }
}

Platform::Task<> KanjiThemeSwapPickController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.KanjiWords()));
    // The title is set before the core's setup is started.
    setupData.SetRowTitle({});
    Platform::Task<> setup = m_coreController->SetupSwappedAsync(setupData, *word, row.HideIndexes());
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeSwapPick

/*
 * Builds a pair of words for the word pick core: a word as written and the same word with one
 * kanji exchanged. The row's parameter selects the list the other kanji comes from, and that one
 * choice steers both the load check and the draw. Kanjis and KanjiWords are parallel lists, so the
 * drawn kanji's position finds its word.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeExchangedPick/KanjiThemeExchangedPickController.h"

#include <algorithm>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiTheme::KanjiThemeExchangedPick {

PLATFORM_REGISTER_COMPONENT(KanjiThemeExchangedPickController, KanjiThemeExchangedPickController);

namespace {

// The check and the draw both go through this function, so the list that was checked is the list
// drawn from. It returns a reference into the row and copies nothing.
const std::vector<std::string>& ExchangeList(const WorkKanjiMissionMaster& row, bool fromKanjis) {
    return fromKanjis ? row.Kanjis() : row.IncorrectKanjis();
}

// A word without the kanji comes back unchanged. The kanji must not be empty, because find would
// match an empty string at each position and the loop would not end.
std::string ReplacedAll(std::string word, const std::string& kanji, const std::string& replacement) {
    // The search goes on behind the inserted text, so a replacement that holds the kanji is not
    // replaced again. With A exchanged for AB, ABA becomes ABBA, the search resumes at 2, finds
    // the A at 3 and gives ABBAB.
    for (size_t at = word.find(kanji); at != std::string::npos; at = word.find(kanji, at + replacement.size()))
        word.replace(at, kanji.size(), replacement);
    return word;
}

}  // namespace

void KanjiThemeExchangedPickController::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, bool fromKanjis) {
    KanjiNumberTables::CheckMissionRows(table, name);
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const std::string where = name + ": task " + std::to_string(row.TaskId()) + ": ";
        // Words are found by the kanji's index: with three kanji and two words, index 2 would lie
        // past the end. Surplus words are allowed and are not reached.
        if (row.KanjiWords().size() < row.Kanjis().size()) throw MasterDataException(where + "a kanji without its word");
        const auto& exchange = ExchangeList(row, fromKanjis);
        // The list may hold the kanji itself, but needs at least one different entry. When the row
        // exchanges among its own kanji, a row with A alone fails here.
        for (const std::string& kanji : row.Kanjis())
            if (std::none_of(exchange.begin(), exchange.end(), [&](const std::string& k) { return k != kanji; }))
                throw MasterDataException(where + "no other kanji to exchange " + kanji + " for");
    }
}

Platform::Task<> KanjiThemeExchangedPickController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const bool fromKanjis = setupData.Row().Is("exchange", "kanjis");
    // The lambda carries fromKanjis into the check, as the lookup's callback receives just the
    // table and its name.
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(
        setupData, [fromKanjis](const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) { CheckRows(table, name, fromKanjis); });
    const std::string kanji = UsedCharacters::UnusedElementAtRandom(row.Kanjis());
    // The kanji was drawn from this list, so find cannot reach the end. If the list holds it
    // twice, the first position decides the word.
    const size_t at = static_cast<size_t>(std::find(row.Kanjis().begin(), row.Kanjis().end(), kanji) - row.Kanjis().begin());
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(row.KanjiWords()[at]);
    const std::string replacement = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(ExchangeList(row, fromKanjis), kanji);
    setupData.SetRowTitle({});
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, *word, ReplacedAll(word->KanjiWord(), kanji, replacement));
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeExchangedPick

/*
 * Turns entries of the task row into words and gives them to one of two connect screens. The work
 * row steers this twice: "from" selects the entries through Pool, and "partner" selects the
 * reading or the picture core. CheckRows and SetupAsync both go through Pool, so the entries that
 * are checked are the ones the words are taken from.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeWordsController.h"

#include <set>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiTheme {

PLATFORM_REGISTER_COMPONENT(KanjiThemeWordsController, KanjiThemeWordsController);

namespace {

// Both the number of kanji drawn for "two_kanjis" and the smallest pool CheckRows accepts for any
// "from".
constexpr int kPickedKanjis = 2;

// The entries of the row that the row's "from" may take as words.
const std::vector<std::string>& Pool(const WorkRow& row, const WorkKanjiMissionMaster& master) {
    // Returns a reference into the master row, so the row must outlive its use. A "from" other
    // than "all_words" gives the kanji.
    return row.Is("from", "all_words") ? master.KanjiWords() : master.Kanjis();
}

}  // namespace

void KanjiThemeWordsController::CheckRows(const WorkRow& row, const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    KanjiNumberTables::CheckMissionRows(table, name);
    for (const WorkKanjiMissionMaster& master : table) {
        const std::string where = name + ": task " + std::to_string(master.TaskId()) + ": ";
        const std::vector<std::string>& pool = Pool(row, master);
        if (pool.size() < static_cast<size_t>(kPickedKanjis))
            throw MasterDataException(where + std::to_string(pool.size()) + " words, not two to join");
        std::set<std::string> readings;
        // The whole pool is checked even for "two_kanjis", since any two of its entries may be
        // drawn together.
        for (const std::string& entry : pool) {
            const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(entry);
            if (!word) throw MasterDataException(where + entry + " is no kanji_word row");
            // insert reports false when the reading is already in the set. 橋 and 箸 both read はし,
            // so the second of them is refused; an entry listed twice fails in the same way.
            if (!readings.insert(word->HiraganaWord()).second) throw MasterDataException(where + entry + " reads as another word");
        }
    }
}

Platform::Task<> KanjiThemeWordsController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const WorkKanjiMissionMaster& master = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(
        setupData, [&row](const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) { CheckRows(row, table, name); });
    // A copy, because the list may be replaced by the two drawn entries while the table row stays
    // unchanged.
    std::vector<std::string> entries = Pool(row, master);
    if (row.Is("from", "two_kanjis")) entries = Sorvel::EnumerableExtensionMethods::RandomElements(entries, kPickedKanjis);
    std::vector<const KanjiWordMaster*> words = KanjiWordMasterTable::FindAllByKanjiWord(entries);

    // A "partner" other than "Reading" leads to the picture screen.
    const bool connectsReadings = row.Is("partner", "Reading");
    // Both nodes are set each time, so just the chosen screen is switched on whatever state the
    // two were in before. This is done before the chosen core is set up.
    m_readingCore->GetNode()->SetActive(connectsReadings);
    m_pictureCore->GetNode()->SetActive(!connectsReadings);
    co_await (connectsReadings ? m_readingCore : m_pictureCore)->SetupAsync(setupData, std::move(words));
}

}  // namespace MyProject::Kanji::KanjiTheme

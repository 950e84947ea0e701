/*
 * Prepares a fill-the-first-character task and leaves the running of it to the core controller.
 * SetupAsync finds the task row, draws one of its words and turns the row's "cards" into shuffled
 * choices. TaskRow passes a check of the whole table along with the lookup, and that check uses
 * the same CardPieces as the setup does, so the pieces compared there are the pieces shown as
 * choices.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiColor/KanjiColor2/KanjiColor2Controller.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiFillWord/KanjiFillWordRows.h"

namespace MyProject::Kanji::KanjiColor::KanjiColor2 {

PLATFORM_REGISTER_COMPONENT(KanjiColor2Controller, KanjiColor2Controller);

namespace {

// The first piece of each card word.
std::vector<KanjiRubyData> CardPieces(const std::vector<std::string>& cards, const std::string& name) {
    // One piece is kept for each card, in card order and without merging: two cards that begin
    // with the same piece give two equal choices.
    std::vector<KanjiRubyData> pieces;
    for (const std::string& card : cards) {
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(card);
        // A card with no row and a row with no pieces are refused alike, which also makes front()
        // on the next line valid.
        if (!word || word->KanjiRubyDatas().empty()) throw MasterDataException(name + ": card " + card + " has no kanji_word row");
        pieces.push_back(word->KanjiRubyDatas().front());
    }
    return pieces;
}

// The task row, the table checked once per work scene: the common check, then every word begins
// with a card's piece.
const WorkKanjiMissionMaster& TaskRow(const WorkMixPatternSetupData& setupData) {
    const std::vector<std::string>& cards = setupData.Row().Strings("cards");
    return KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(
        setupData, [&cards](const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
            KanjiNumberTables::CheckMissionRows(table, name);
            // The pieces are gathered once for the whole table, since the cards belong to the work
            // row and not to a single task.
            const std::vector<KanjiRubyData> pieces = CardPieces(cards, name);
            for (const WorkKanjiMissionMaster& task : table.All()) {
                KanjiFillWordRows::CheckWords(name, task);
                // Every word of every task is compared, not just the word about to be shown.
                // SetupAsync draws its word at random, so a word without a card would otherwise
                // come to light only when it happened to be drawn.
                for (const std::string& word : task.KanjiWords())
                    if (std::find(pieces.begin(), pieces.end(), KanjiFillWordRows::WordRow(name, task, word).KanjiRubyDatas().front()) == pieces.end())
                        throw MasterDataException(name + ": task " + std::to_string(task.TaskId()) + ": no card begins " + word);
            }
        });
}

}  // namespace

Platform::Task<> KanjiColor2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const WorkKanjiMissionMaster& row = TaskRow(setupData);
    // The table path serves as the name in error messages, for the word lookup as well as for the
    // cards.
    const std::string name = setupData.Row().TablePath("tasks");
    m_word = &KanjiFillWordRows::WordRow(name, row, ElementAtRandom(row.KanjiWords()));
    const KanjiWordMaster& word = *m_word;
    // The choices come from all the cards, not from the drawn word. It is the table check that
    // ties the two together, by requiring that some card begins each word.
    std::vector<KanjiRubyData> choices = CardPieces(setupData.Row().Strings("cards"), name);
    Shuffle(choices);
    // Only the first character is open.
    std::vector<int> gaps(1, 0);
    co_await m_coreController->SetupAsync(setupData, word, std::move(choices), std::move(gaps));
}

}  // namespace MyProject::Kanji::KanjiColor::KanjiColor2

/*
 * Picks a word of the task row at random, makes cards of its kanji and of wrong ones, and hands
 * word, cards and places to the core controller, which runs the task. CheckRows goes into the row
 * lookup, so SetupAsync can take word rows and their first pieces without testing them again.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSchool/KanjiSchool2/KanjiSchool2Controller.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiFillWord/KanjiFillWordRows.h"

namespace MyProject::Kanji::KanjiSchool::KanjiSchool2 {

PLATFORM_REGISTER_COMPONENT(KanjiSchool2Controller, KanjiSchool2Controller);

void KanjiSchool2Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        KanjiFillWordRows::CheckWords(name, row);
        // Only the first piece is tested, because it is the only part of a wrong word that becomes
        // a card.
        for (const std::string& wrong : row.IncorrectKanjis())
            if (!KanjiFillWordRows::IsKanji(KanjiFillWordRows::WordRow(name, row, wrong).KanjiRubyDatas().front()))
                throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": wrong word " + wrong + " starts with no kanji");
    }
}

Platform::Task<> KanjiSchool2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);
    const std::string name = setupData.Row().TablePath("tasks");
    m_word = &KanjiFillWordRows::WordRow(name, row, ElementAtRandom(row.KanjiWords()));
    const KanjiWordMaster& word = *m_word;

    std::vector<KanjiRubyData> correct;
    // Pieces that are not kanji get no card. A kanji standing twice in the word gets two.
    for (const KanjiRubyData& piece : word.KanjiRubyDatas())
        if (KanjiFillWordRows::IsKanji(piece)) correct.push_back(piece);
    const auto isOwn = [&](const KanjiRubyData& candidate) {
        return std::any_of(correct.begin(), correct.end(), [&](const KanjiRubyData& own) { return own.Kanji() == candidate.Kanji(); });
    };
    std::vector<KanjiRubyData> candidates;
    for (const std::string& wrong : row.IncorrectKanjis()) {
        const KanjiRubyData& first = KanjiFillWordRows::WordRow(name, row, wrong).KanjiRubyDatas().front();
        if (!isOwn(first)) candidates.push_back(first);
    }
    // With cardCount 6 and two kanji, four wrong cards are drawn. With cardCount 1 the difference
    // is -1 and becomes 0, so the word's own kanji are still all dealt.
    const int wrongCount = std::max(0, setupData.Row().Int("cardCount") - static_cast<int>(correct.size()));
    std::vector<KanjiRubyData> choices = RandomElements(candidates, wrongCount);
    choices.insert(choices.end(), correct.begin(), correct.end());
    Shuffle(choices);
    // Only choices was shuffled; correct still has the word's order when the places are worked out
    // from it.
    co_await m_coreController->SetupAsync(setupData, word, std::move(choices), KanjiFillWordRows::PlacesOf(word, correct));
}

}  // namespace MyProject::Kanji::KanjiSchool::KanjiSchool2

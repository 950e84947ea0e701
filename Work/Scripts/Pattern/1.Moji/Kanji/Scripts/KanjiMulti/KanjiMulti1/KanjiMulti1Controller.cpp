#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMulti1/KanjiMulti1Controller.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMultiTables.h"

namespace MyProject::Kanji::KanjiMulti::KanjiMulti1 {

PLATFORM_REGISTER_COMPONENT(KanjiMulti1Controller, KanjiMulti1Controller);

std::vector<KanjiRubyData> KanjiPieces(const KanjiWordMaster& word) {
    std::vector<KanjiRubyData> out;
    for (const KanjiRubyData& piece : word.KanjiRubyDatas())
        if (KatakanaUtils::IsNotHiraganaOrKatakana(piece.Kanji().value_or(""))) out.push_back(piece);
    return out;
}

std::vector<KanjiRubyData> CardOrder(const std::vector<KanjiRubyData>& pieces) {
    return Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafeIfMoreThan3(pieces);
}

void CheckPatternRows(const MasterTableObject<WorkKanjiMulti1PatternMaster>& table, const std::string& name) {
    for (const WorkKanjiMulti1PatternMaster& pattern : table) {
        const std::string where = name + ": pattern " + std::to_string(pattern.PatternId()) + ": ";
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord());
        if (!word) throw MasterDataException(where + pattern.KanjiWord() + " has no kanji_word row");
        if (KanjiPieces(*word).empty()) throw MasterDataException(where + pattern.KanjiWord() + " has no kanji to drag");
    }
}

Platform::Task<> KanjiMulti1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const MasterTableObject<WorkKanjiMulti1PatternMaster>& patterns = setupData.Tables().Get<WorkKanjiMulti1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& row = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) {
            CheckPatternRows(patterns, patternsName);
            KanjiMultiTables::CheckTaskRows(table, name, patterns);
        });
    const int patternId = UsedPatternIds::GetUnusedPatternId(row);
    const WorkKanjiMulti1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    if (!pattern) throw Platform::InvalidOperationException(patternsName + ": no pattern " + std::to_string(patternId));
    m_word = KanjiWordMasterTable::FindByKanjiWord(pattern->KanjiWord());
    if (!m_word) throw Platform::InvalidOperationException(patternsName + ": " + pattern->KanjiWord() + " has no kanji_word row");

    const std::vector<KanjiRubyData> kanjiPieces = KanjiPieces(*m_word);
    m_cards = CardOrder(kanjiPieces);
    // Every place of the word that holds one of its kanji is a gap.
    std::vector<int> gaps;
    const std::vector<KanjiRubyData>& pieces = m_word->KanjiRubyDatas();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (std::find(kanjiPieces.begin(), kanjiPieces.end(), pieces[i]) != kanjiPieces.end()) gaps.push_back(static_cast<int>(i));
    co_await m_coreController->SetupAsync(setupData, *m_word, m_cards, std::move(gaps));
}

}  // namespace MyProject::Kanji::KanjiMulti::KanjiMulti1

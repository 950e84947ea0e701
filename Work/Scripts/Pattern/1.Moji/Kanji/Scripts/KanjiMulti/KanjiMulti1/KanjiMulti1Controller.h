#pragma once
#include <string>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore8/KanjiCore8Controller.h"

namespace MyProject {
class KanjiWordMaster;
class WorkKanjiMulti1PatternMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiMulti::KanjiMulti1 {

// A word of the task's patterns (not shown before in the work scene) on kanji core 8's screen with every
// kanji left out, its kanji as cards in another order than the word's where one exists. The core
// judges the drops, sets its title and answers.
class KanjiMulti1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The word and the cards in the order shown, for the work player.
    const KanjiWordMaster* Word() const { return m_word; }
    const std::vector<KanjiRubyData>& Cards() const { return m_cards; }

    Platform::Ref<KanjiCore::KanjiCore8::KanjiCore8Controller> m_coreController;

private:
    const KanjiWordMaster* m_word = nullptr;
    std::vector<KanjiRubyData> m_cards;

public:
    PLATFORM_FIELDS(KanjiMulti1Controller, m_coreController)
};

// The word's kanji pieces (neither all hiragana nor all katakana), in word order.
std::vector<KanjiRubyData> KanjiPieces(const KanjiWordMaster& word);
// The cards of the pieces: from three on never in the pieces' order, unless every order is theirs
// (all pieces equal), which a plain shuffle leaves as it is instead of reshuffling for ever.
std::vector<KanjiRubyData> CardOrder(const std::vector<KanjiRubyData>& pieces);

// Every pattern's word has a kanji_word row and a kanji to drag: MasterDataException
// "<table>: pattern N: ..." at the first that has not, once per work scene.
void CheckPatternRows(const MasterTableObject<WorkKanjiMulti1PatternMaster>& table, const std::string& name);

}  // namespace MyProject::Kanji::KanjiMulti::KanjiMulti1

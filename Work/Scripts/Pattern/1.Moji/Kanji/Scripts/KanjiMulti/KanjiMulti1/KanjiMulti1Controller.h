#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class WorkKanjiMulti1PatternMaster;
class WorkVoicePlayer;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiMulti::KanjiMulti1 {

// A word of the task's patterns (not shown before in the work scene) beside its picture, in columns
// per place: the reading above every place, the kana places as text, each kanji place an empty slot.
// The word's kanji lie below as cards, in another order than the word's where one exists; a card
// fits a slot whose piece it carries (kanji and reading both), so equal cards fit either slot. A
// wrong slot is one miss and the picture shakes. Once every slot is filled the word is read while
// its characters hop from left to right, and the task is answered. The row gives the title.
class KanjiMulti1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The picture as the word-picture works size it.
    static constexpr float SPRITE_SCALE_RATE = 0.5f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The word and the cards' pieces in the order shown, for the work player and the tests.
    const KanjiWordMaster* Word() const { return m_word; }
    const std::vector<KanjiRubyData>& Choices() const { return m_choices; }
    const std::vector<Platform::TextMesh*>& Rubies() const { return m_rubies; }
    const std::vector<Platform::TextMesh*>& Texts() const { return m_texts; }
    const std::vector<DropComponent*>& Drops() const { return m_drops; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_rubyTextSource;
    Platform::Ref<Platform::TextMesh> m_textSource;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DraggableTextCard> m_kanjiCardSource;
    Platform::Ref<TweenFadeOutOneShot> m_tweenFadeOutOneShot;
    float m_iconLayoutSpacing = 1.45f;
    float m_cardLayoutSpacing = 2.3f;

private:
    Platform::Task<> AnswerAsync(int index, DraggableTextCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_word = nullptr;
    std::vector<KanjiRubyData> m_choices;
    std::vector<Platform::TextMesh*> m_rubies;
    std::vector<Platform::TextMesh*> m_texts;
    std::vector<DropComponent*> m_drops;
    std::vector<DraggableTextCard*> m_cards;
    std::vector<DraggableTextCard*> m_placedCards;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(KanjiMulti1Controller, m_spriteButton, m_rubyTextSource, m_textSource, m_dropComponentSource, m_kanjiCardSource,
                    m_tweenFadeOutOneShot, m_iconLayoutSpacing, m_cardLayoutSpacing)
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

/*
 * Runs a task where a word's kanji are dragged as cards into their empty places. SetupAsync draws
 * a pattern, finds its word and clones a reading, a text and a drop slot for each place, then one
 * card for each kanji piece. A right drop goes to AnswerAsync, which takes the filled place out of
 * m_correctIndices and, once none is left, starts the reading and the hop. KanjiPieces decides
 * what counts as kanji for the table check, the cards and the slots alike, so these three always
 * agree.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMulti1/KanjiMulti1Controller.h"

#include <algorithm>
#include <functional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMultiTables.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPatternDraw.h"

namespace MyProject::Kanji::KanjiMulti::KanjiMulti1 {

PLATFORM_REGISTER_COMPONENT(KanjiMulti1Controller, KanjiMulti1Controller);

// Repeated pieces are kept: a word of A, kana, A yields A, A. The number of cards therefore equals
// the number of slots, and the last card fills the last slot.
std::vector<KanjiRubyData> KanjiPieces(const KanjiWordMaster& word) {
    std::vector<KanjiRubyData> out;
    for (const KanjiRubyData& piece : word.KanjiRubyDatas())
        if (KatakanaUtils::IsNotHiraganaOrKatakana(piece.Kanji().value_or(""))) out.push_back(piece);
    return out;
}

std::vector<KanjiRubyData> CardOrder(const std::vector<KanjiRubyData>& pieces) {
    return Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafeIfMoreThan3(pieces);
}

// The missing row has to be ruled out first, as KanjiPieces needs a real word. A word all in kana
// is refused because it would give neither card nor slot, and with no drop to make the task could
// never end.
void CheckPatternRows(const MasterTableObject<WorkKanjiMulti1PatternMaster>& table, const std::string& name) {
    for (const WorkKanjiMulti1PatternMaster& pattern : table) {
        const std::string where = name + ": pattern " + std::to_string(pattern.PatternId()) + ": ";
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord());
        if (!word) throw MasterDataException(where + pattern.KanjiWord() + " has no kanji_word row");
        if (KanjiPieces(*word).empty()) throw MasterDataException(where + pattern.KanjiWord() + " has no kanji to drag");
    }
}

Platform::Task<> KanjiMulti1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The callback checks the patterns before the tasks, since the task check is itself made
    // against the patterns.
    const auto drawn = KanjiPatternDraw::Draw<WorkKanjiMulti1PatternMaster>(
        setupData, [](const auto& patterns, const std::string& patternsName, const auto& tasks, const std::string& tasksName) {
            CheckPatternRows(patterns, patternsName);
            KanjiMultiTables::CheckTaskRows(tasks, tasksName, patterns);
        });
    const WorkKanjiMulti1PatternMaster* pattern = &drawn.pattern;
    const std::string& patternsName = drawn.table;
    // The pattern is needed only during setup; the word is kept in a member because the card
    // callbacks and the closing read it later.
    m_word = KanjiWordMasterTable::FindByKanjiWord(pattern->KanjiWord());
    if (!m_word) throw Platform::InvalidOperationException(patternsName + ": " + pattern->KanjiWord() + " has no kanji_word row");
    m_scene = setupData.WorkMixScene();

    const std::vector<KanjiRubyData>& pieces = m_word->KanjiRubyDatas();
    const std::vector<KanjiRubyData> kanjiPieces = KanjiPieces(*m_word);
    // Kept apart from kanjiPieces, which stays in word order: m_choices[j] is what card j carries.
    m_choices = CardOrder(kanjiPieces);
    // Every place that holds one of the word's kanji is a slot.
    const auto isHidden = [&](const KanjiRubyData& piece) { return std::find(kanjiPieces.begin(), kanjiPieces.end(), piece) != kanjiPieces.end(); };
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Holds places in the word, not card numbers. For pieces A, kana, B it starts with 0 and 2,
    // and AnswerAsync removes the place the card was dropped on.
    m_correctIndices = CorrectIndices::Create(pieces, isHidden);
    m_placedCards.clear();

    // The routine may pause here until the picture is loaded. The cards get their callbacks only
    // after this point, so no drop can arrive before m_correctIndices and m_placedCards are ready.
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_word, this);
    SpriteButton* button = m_spriteButton.Get();
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    const KanjiWordMaster* word = m_word;
    // The callback holds its own share of the player, so a tap on the picture finds it alive
    // whatever becomes of the member.
    button->Setup(word->KanjiWord(), sprite, [player, word] { player->Play(*word); });
    button->ApplyScale(SPRITE_SCALE_RATE);
    // Comes after the sprite and the scale are set, because both decide the size the collider has
    // to match.
    button->RefitBoxCollider2D();

    const int placeCount = static_cast<int>(pieces.size());
    // The three rows share count and spacing, so index k means the same column in each and in
    // pieces. They must be changed together, or readings, texts and slots no longer line up.
    m_rubies = CloneExtensionMethods::Clone(m_rubyTextSource.Get(), placeCount, m_iconLayoutSpacing);
    m_texts = CloneExtensionMethods::Clone(m_textSource.Get(), placeCount, m_iconLayoutSpacing);
    m_drops = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), placeCount, m_iconLayoutSpacing);
    for (size_t k = 0; k < pieces.size(); ++k) {
        const bool hidden = isHidden(pieces[k]);
        m_rubies[k]->SetText(pieces[k].Ruby().value_or(""));
        // Text and slot are never active together at one place, while the reading above is set for
        // both kinds. The text of a slot place still exists, inactive, and keeps the numbering
        // whole.
        m_texts[k]->GetNode()->SetActive(!hidden);
        if (!hidden) m_texts[k]->SetText(pieces[k].Kanji().value_or(""));
        m_drops[k]->GetNode()->SetActive(hidden);
    }

    m_cards = CloneExtensionMethods::Clone(m_kanjiCardSource.Get(), static_cast<int>(m_choices.size()), m_cardLayoutSpacing);
    for (size_t j = 0; j < m_cards.size(); ++j) {
        DraggableTextCard* card = m_cards[j];
        const KanjiRubyData choice = m_choices[j];
        // drop.Index counts all places of the word, kana included, because m_drops has an entry
        // for each. For pieces A, kana, B, A, a card A fits places 0 and 3 but not 2. The test
        // uses a copy of the choice and the word's own row; isHidden would not do here, as it
        // refers to locals that are gone when a card is dropped.
        card->Setup<DropComponent>(
            m_drops, choice.Kanji().value_or(""),
            [word, choice](DraggableData<DropComponent> drop) { return word->KanjiRubyDatas()[static_cast<size_t>(drop.Index)] == choice; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); },
            [this, card](DraggableData<DropComponent> drop) { AnswerAsync(drop.Index, card).Forget(); },
            [button](DraggableData<DropComponent>) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(button); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards, true);
    setupData.SetRowTitle({});
}

// Here index is the place in the word, not the card's number. With slots 0 and 2, a first drop on
// 2 leaves 0 open and returns early; the drop on 0 then empties the set and goes on to the
// closing.
Platform::Task<> KanjiMulti1Controller::AnswerAsync(int index, DraggableTextCard* card) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    KanjiCore::KanjiWordAnswer::ShowPlacedCard(card, m_workVoicePlayer.get(), m_spriteButton.Get());
    m_placedCards.push_back(card);
    m_correctIndices.Remove(index);
    if (m_correctIndices.IsNotEmpty()) co_return;

    // m_placedCards is in the order of the drops, which need not be the word's, so texts and cards
    // are brought into one left-to-right line before they hop.
    std::vector<const Platform::Component*> hoppers =
        KanjiCore::KanjiWordAnswer::LeftToRight(m_texts, {m_placedCards.begin(), m_placedCards.end()});
    // The fade is optional: with no component set it is skipped. It is not awaited, so the closing
    // goes on beside it.
    if (TweenFadeOutOneShot* fade = m_tweenFadeOutOneShot.Get()) ITweenOneShotExtensionMethods::Play(fade);
    WorkVoicePlayer* player = m_workVoicePlayer.get();
    // Named, not a temporary of the awaited call: the compiler destroys such temporaries twice.
    std::function<Platform::Task<>()> hop = [hoppers = std::move(hoppers), player] {
        // Runs when the reading routine calls it, not here. The list of hoppers was moved into the
        // callable, so it travels along when the callable is handed on.
        return TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(hoppers, player, false);
    };
    // The scene is passed in because the answer is reported inside this call. Awaiting it also
    // keeps the tap blocker alive until the closing is over.
    co_await KanjiCore::KanjiWordAnswer::ReadWordAndAnswerAsync(this, m_scene, player, *m_word, m_spriteButton.Get(), std::move(hop));
}

}  // namespace MyProject::Kanji::KanjiMulti::KanjiMulti1

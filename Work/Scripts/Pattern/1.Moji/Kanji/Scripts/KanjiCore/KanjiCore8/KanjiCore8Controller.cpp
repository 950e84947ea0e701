/*
 * Builds the fill-the-gaps screen for one word and judges the cards dropped on it. SetupAsync
 * checks its input, loads the picture, clones a text and a drop for each piece and a card for each
 * choice, and wires the cards to AnswerAsync. AnswerAsync crosses one gap off m_correctIndices per
 * placed card, and the call that empties it plays the ending and answers the scene. One index k
 * means the same place in the pieces, m_texts, m_drops and m_correctIndices, so the two clone rows
 * must stay the same length as the word.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore8/KanjiCore8Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore8 {

PLATFORM_REGISTER_COMPONENT(KanjiCore8Controller, KanjiCore8Controller);

namespace {

// Whether the cards can fill every gap at once: for each gap's piece at least as many cards as gaps.
bool CardsFillTheGaps(const std::vector<KanjiRubyData>& pieces, const std::vector<int>& hideIndexes, const std::vector<KanjiRubyData>& cards) {
    // The gap indexes are used unchecked here, so the caller must have tested their range first.
    for (int gap : hideIndexes) {
        const KanjiRubyData& piece = pieces[static_cast<size_t>(gap)];
        // Equal pieces share their demand. With pieces A B A and gaps 0 and 2, needed is 2 for A,
        // so the cards A, C fail while A, A, C pass.
        const auto needed = std::count_if(hideIndexes.begin(), hideIndexes.end(), [&](int k) { return pieces[static_cast<size_t>(k)] == piece; });
        if (std::count(cards.begin(), cards.end(), piece) < needed) return false;
    }
    return true;
}

}  // namespace

Platform::Task<> KanjiCore8Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const KanjiWordMaster& kanjiWordMaster,
                                                  std::vector<KanjiRubyData> choiceKanjiRubyDatas, std::vector<int> hideIndexes) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const std::string where = "kanji core 8: " + kanjiWordMaster.KanjiWord() + ": ";
    const std::vector<KanjiRubyData>& pieces = kanjiWordMaster.KanjiRubyDatas();
    const int pieceCount = static_cast<int>(pieces.size());
    if (hideIndexes.empty()) throw Platform::InvalidOperationException(where + "no gap");
    // One counter per piece: three pieces with gaps 2 and 0 give {1, 0, 1}. It serves the
    // duplicate test, the set of open gaps and the choice between text and drop.
    std::vector<int> isHidden(pieces.size(), 0);
    for (int k : hideIndexes) {
        if (k < 0 || k >= pieceCount) throw Platform::InvalidOperationException(where + "gap " + std::to_string(k) + " is outside the word");
        // The post-increment yields the old count, so the first sight of a gap passes and marks
        // it, and the second throws.
        if (isHidden[static_cast<size_t>(k)]++) throw Platform::InvalidOperationException(where + "gap " + std::to_string(k) + " twice");
    }
    // Has to follow the loop above, which proves that each gap is a valid index into pieces.
    if (!CardsFillTheGaps(pieces, hideIndexes, choiceKanjiRubyDatas))
        throw Platform::InvalidOperationException(where + "the cards cannot fill every gap");

    // From here on the input has passed. A rejected call has replaced m_scene but left the word,
    // the player and the open gaps as they were.
    m_word = &kanjiWordMaster;
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_correctIndices = CorrectIndices::Create(isHidden, 1);
    // AnswerAsync only ever appends to this list, so each set-up has to start it empty.
    m_placedCards.clear();

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(kanjiWordMaster, this);
    SpriteButton* button = m_spriteButton.Get();
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    const KanjiWordMaster* word = m_word;
    // The button's callback shares ownership of the player, but holds the word by plain pointer
    // and so relies on the row outliving the screen.
    button->Setup(word->KanjiWord(), sprite, [player, word] { player->Play(*word); });
    button->ApplyScale();

    m_texts = CloneExtensionMethods::Clone(m_textSource.Get(), pieceCount, m_iconLayoutSpacing);
    m_drops = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), pieceCount, m_iconLayoutSpacing);
    for (size_t k = 0; k < pieces.size(); ++k) {
        const bool hidden = isHidden[k] != 0;
        // Exactly one of text k and drop k is active. A hidden text is given no content, since the
        // placed card shows that piece instead.
        m_texts[k]->GetNode()->SetActive(!hidden);
        if (!hidden) TextKatakanaRubyUtils::SetKanjiRubyText(m_texts[k], pieces[k], m_rubySettingAsset);
        m_drops[k]->GetNode()->SetActive(hidden);
    }

    m_cards = CloneExtensionMethods::Clone(m_kanjiRubyCardSource.Get(), static_cast<int>(choiceKanjiRubyDatas.size()), m_cardLayoutSpacing);
    for (size_t j = 0; j < m_cards.size(); ++j) {
        DraggableKanjiRubyCard* card = m_cards[j];
        // Copied for each card because the fit test below runs long after the choice list has gone
        // with the finished set-up.
        const KanjiRubyData piece = choiceKanjiRubyDatas[j];
        // The first lambda is the fit test. It compares pieces, not positions, so with pieces A B
        // A and gaps 0 and 2 either A card fits either gap; a negative index fits nothing. The
        // lambda that calls AnswerAsync doesn't wait for it, so the routine runs on after the
        // callback returns.
        card->Setup<DropComponent>(
            m_drops, {piece},
            [word, piece](DraggableData<DropComponent> drop) {
                return drop.Index >= 0 && word->KanjiRubyDatas()[static_cast<size_t>(drop.Index)] == piece;
            },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); },
            [this, card](DraggableData<DropComponent> drop) { AnswerAsync(drop.Index, card).Forget(); },
            [button](DraggableData<DropComponent>) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(button); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards, true);

    // setupData is a reference read again here, after the wait for the picture, so the caller must
    // keep it alive until the set-up task ends.
    const WorkTitle title = WorkKindTitle::Of("KanjiCore8");
    setupData.SetTitleText(title.text, title.voices);
}

// Runs once for each card that lands in a gap. A call that leaves gaps open returns early and
// frees the taps for the next card, while the last call keeps them blocked through the whole
// ending.
Platform::Task<> KanjiCore8Controller::AnswerAsync(int index, DraggableKanjiRubyCard* card) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    KanjiWordAnswer::ShowPlacedCard(card, m_workVoicePlayer.get(), m_spriteButton.Get());
    m_placedCards.push_back(card);
    m_correctIndices.Remove(index);
    // With gaps 0 and 2, a card on 2 leaves 0 open and stops here; the card on 0 then goes on to
    // the ending.
    if (m_correctIndices.IsNotEmpty()) co_return;

    // Cards are stored in the order they were dropped, which need not be the order of the word, so
    // they are merged with the texts by position before the hop.
    std::vector<const Platform::Component*> characters = KanjiWordAnswer::LeftToRight(m_texts, {m_placedCards.begin(), m_placedCards.end()});
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited, so the reading is over before the characters start to hop.
    co_await m_workVoicePlayer->PlayAsync(*m_word);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::move(characters), m_workVoicePlayer.get(), false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore8

/*
 * Turns a money name into a fill-the-gaps task and carries it through to the answer. SetupAsync
 * takes the row's places as gaps, then clones one text and one drop target for each place of the
 * name and one card for each gap. Each right drop starts AnswerAsync, which records the card in
 * m_placed and strikes it off m_toPlace. The call that empties m_toPlace gathers m_shownTexts and
 * m_placed into one left-to-right line for the closing and reports to the scene. Two numberings
 * run side by side: places in the name for texts, targets and drops, and positions in the card row
 * for m_toPlace.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin6/KanjiMoneyCoin6Controller.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/Common/KanjiMoneyTask.h"

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin6 {

PLATFORM_REGISTER_COMPONENT(KanjiMoneyCoin6Controller, KanjiMoneyCoin6Controller);

// Has to be called before SetupAsync, which passes the table on when it looks up the task row; a
// table set later does not change a task already built.
void KanjiMoneyCoin6Controller::SetTaskTable(std::shared_ptr<const MasterTableObject<WorkKanjiMoneyCoin1Master>> table) {
    m_taskTable = std::move(table);
}

Platform::Task<> KanjiMoneyCoin6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMoneyCoin1Master& row = KanjiMoneyTask::TaskRow(setupData, m_taskTable);
    // Only the address is kept, and AnswerAsync reads it long after this routine has ended, so the
    // money row has to outlive the task.
    m_asked = &KanjiMoneyTask::AskedMoney(row);
    const std::vector<KanjiRubyData>& pieces = m_asked->KanjiRubyDatas();
    const int n = static_cast<int>(pieces.size());

    // A place listed twice is one gap: a second card for it would find no open gap.
    std::vector<int> gaps;
    for (int place : row.HideIndexes())
        if (std::find(gaps.begin(), gaps.end(), place) == gaps.end()) gaps.push_back(place);
    // No listed place means that the whole name is asked: with n = 3 the gaps become 0, 1, 2, no
    // text is shown, and three cards are dealt.
    if (gaps.empty()) {
        gaps.resize(static_cast<size_t>(n));
        std::iota(gaps.begin(), gaps.end(), 0);
    }
    std::vector<KanjiRubyData> gapPieces;
    // at() stops a place outside the name with an exception; a negative place becomes a huge
    // size_t and is caught the same way.
    for (int gap : gaps) gapPieces.push_back(pieces.at(static_cast<size_t>(gap)));
    // The same order comes back where no other exists (one gap, or gaps of one character): a card row
    // that must differ from the gaps' would be drawn for ever.
    const std::vector<KanjiRubyData> cardPieces = Sorvel::EnumerableExtensionMethods::ShuffleDistinctSafe(gapPieces);
    // Counts cards, not places: with gaps 1 and 3 the indices are still 0 and 1. AnswerAsync
    // removes the index of the card, so it makes no difference which of two equal gaps the card
    // went into.
    m_toPlace = CorrectIndices::Create(static_cast<int>(cardPieces.size()));
    const auto isGap = [&](int i) { return std::find(gaps.begin(), gaps.end(), i) != gaps.end(); };

    SpriteButton* picture = m_spriteButton.Get();
    KanjiMoneyTask::SetupPicture(picture, m_moneySpriteSetting, *m_asked, m_workVoicePlayer);
    SetLocalScaleComponentExtensionMethods::SetLocalScale2(picture, m_asked->IsBill() ? m_billScale : m_coinScale);

    // Texts are cloned for the gaps too, though they stay inactive, so that texts[i] and
    // targets[i] belong to pieces[i] and stand in the same column. For three pieces with a gap at
    // 1, texts 0 and 2 are shown and only target 1 is active.
    std::vector<Platform::TextMesh*> texts = CloneExtensionMethods::Clone(m_tmpTextSource.Get(), n, m_iconLayoutSpacing);
    m_shownTexts.clear();
    for (int i = 0; i < n; ++i) {
        Platform::TextMesh* text = texts[static_cast<size_t>(i)];
        if (isGap(i)) {
            text->GetNode()->SetActive(false);
            continue;
        }
        TextKatakanaRubyUtils::SetKanjiRubyText(text, pieces[static_cast<size_t>(i)], m_rubySettingAsset);
        // Remembers just the visible texts; the closing hop adds the placed cards to them.
        m_shownTexts.push_back(text);
    }
    std::vector<DropComponent*> targets = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), n, m_iconLayoutSpacing);
    for (int i = 0; i < n; ++i) targets[static_cast<size_t>(i)]->GetNode()->SetActive(isGap(i));

    std::vector<DraggableKanjiRubyCard*> cards =
        CloneExtensionMethods::Clone(m_kanjiRubyCardSource.Get(), static_cast<int>(cardPieces.size()), m_cardLayoutSpacing);
    // A repeated setup must not carry over cards from the task before, since they would join its
    // closing hop.
    m_placed.clear();
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableKanjiRubyCard* card = cards[i];
        const KanjiRubyData piece = cardPieces[i];
        // The callbacks run after this routine has ended, so they hold copies; capturing pieces by
        // value copies the vector even though the name is a reference. A drop is judged by what
        // the piece is, not by which gap the card was made from: for pieces A, B, A with gaps 0
        // and 2, either A card fits either gap. A negative index matches no place and is tested
        // before the lookup.
        card->Setup<DropComponent>(
            targets, {piece},
            [pieces, piece](DraggableData<DropComponent> drop) { return drop.Index >= 0 && pieces.at(static_cast<size_t>(drop.Index)) == piece; },
            [cards, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); },
            [this, i, card](DraggableData<DropComponent>) { AnswerAsync(static_cast<int>(i), card).Forget(); },
            [picture](DraggableData<DropComponent>) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(picture); });
    }
    setupData.SetRowTitle({});
    // Held in a member so that this handle to the entrance sequence outlives the routine.
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(cards, true);
    co_return;
}

// Runs once for each card dropped right, with index being the card's position in the card row. All
// calls but the last end at the early co_return, and the tap blocker goes with them, so the next
// card can be dragged.
Platform::Task<> KanjiMoneyCoin6Controller::AnswerAsync(int index, DraggableKanjiRubyCard* card) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    SeTypeExtensionMethods::Play(true);
    // A placed card must stay put: dropped right a second time, it would enter m_placed twice and
    // hop twice.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    // Plate and shadow: the red character is left standing in its gap.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    // Cuts off a reading that is still playing, so it does not run into the closing one.
    m_workVoicePlayer->Stop();
    m_placed.push_back(card);
    m_toPlace.Remove(index);
    if (m_toPlace.IsNotEmpty()) co_return;

    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    // Cards were recorded in the order of their drops, so texts and cards are sorted by where they
    // stand on screen. With texts at places 0 and 2 and a card in gap 1, the list starts as 0, 2,
    // card and ends as 0, card, 2.
    std::vector<const Platform::Component*> inOrder(m_shownTexts.begin(), m_shownTexts.end());
    inOrder.insert(inOrder.end(), m_placed.begin(), m_placed.end());
    std::stable_sort(inOrder.begin(), inOrder.end(), [](const Platform::Component* a, const Platform::Component* b) {
        return Sorvel::ComponentExtensionMethods::GetPositionX(a) < Sorvel::ComponentExtensionMethods::GetPositionX(b);
    });
    std::vector<const Platform::Component*> jumpers;
    for (const Platform::Component* piece : inOrder) jumpers.push_back(piece->GetNode()->GetComponentInChildren<TweenJumpOneShot>());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_workVoicePlayer->PlayAsync(m_asked->KanjiVoiceFileName());
    // Follows PlayAsync because the hop is given the player, which by then has the name's voice.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(jumpers, m_workVoicePlayer.get(), false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reported last, after the second correct effect and its pause; the blocker is still held, so
    // no tap gets in during the closing.
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin6

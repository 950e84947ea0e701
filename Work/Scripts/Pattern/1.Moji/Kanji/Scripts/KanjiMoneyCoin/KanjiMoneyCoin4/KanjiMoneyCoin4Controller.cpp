/*
 * Has the child drag the right one of two name cards onto a pictured money. SetupAsync picks the
 * panel for a coin or a note, remembers that panel's button in m_picture and gives each card its
 * own verdict and drop handlers. The cards then drive the flow: an accepted drop starts
 * AnswerAsync, a refused one only shakes the picture here. AnswerAsync blocks taps until the scene
 * has taken the answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin4/KanjiMoneyCoin4Controller.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/Common/KanjiMoneyTask.h"

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin4 {

PLATFORM_REGISTER_COMPONENT(KanjiMoneyCoin4Controller, KanjiMoneyCoin4Controller);

Platform::Task<> KanjiMoneyCoin4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMoneyCoin1Master& row = KanjiMoneyTask::TaskRow(setupData);
    m_asked = &KanjiMoneyTask::AskedMoney(row);
    // One index serves both m_panels and m_spriteButtons, so the two lists must keep the same
    // order: a coin uses entry 0 of each, a note entry 1.
    const size_t panel = m_asked->IsBill() ? 1 : 0;

    // One wrong money and the asked one, already shuffled, so the right card has no fixed place.
    const std::vector<const MoneyMaster*> moneys = KanjiMoneyTask::Choices(row, *m_asked, 1);

    // All panels go off first, so whichever panel was active before, just the chosen one shows.
    for (const Platform::Ref<Platform::Node>& node : m_panels) node->SetActive(false);
    m_panels.at(panel)->SetActive(true);
    // Must be set before a card can be dropped, since both the answer and the refusal animate this
    // button.
    m_picture = m_spriteButtons.at(panel).Get();
    // Every panel's button gets the picture, the one on the inactive panel too; m_picture alone
    // decides which one is animated.
    for (const Platform::Ref<SpriteButton>& button : m_spriteButtons)
        KanjiMoneyTask::SetupPicture(button.Get(), m_moneySpriteSetting, *m_asked, m_workVoicePlayer);

    std::vector<DraggableKanjiRubyCard*> cards =
        CloneExtensionMethods::Clone(m_kanjiRubyCardSource.Get(), static_cast<int>(moneys.size()), m_textCardLayoutSpacing);
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableKanjiRubyCard* card = cards[i];
        // Worked out once per card by comparing addresses; the handler keeps just the result, not
        // the money list, which ends with this routine.
        const bool isAsked = moneys[i] == m_asked;
        // In order: whether a drop is accepted, what happens on lifting, on an accepted drop and
        // on a refused one. The drop target is ignored throughout, so the card alone decides. The
        // lift handler holds its own copy of the card list, because the local one is gone by then;
        // it needs all cards to put the lifted one above the rest.
        card->Setup(
            moneys[i]->KanjiRubyDatas(), [isAsked](DropComponent*) { return isAsked; },
            [cards, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); },
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); },
            [this](DropComponent*) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_picture); });
    }
    setupData.SetRowTitle({});
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(cards, true);
    co_return;
}

Platform::Task<> KanjiMoneyCoin4Controller::AnswerAsync(DraggableKanjiRubyCard* card) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    SeTypeExtensionMethods::Play(true);
    // Silences the spoken title, which could otherwise run into the name read below.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // The right card stays where it is from here on; it must not be dragged away while the
    // animations run.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    // Plate and shadow: the red name is left lying on the money.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    // Colours the name after the correct animation has started, marking it as the solution while
    // it lies on the picture.
    SetColorComponentExtensionMethods::SetColor2All(card, CommonSpriteColorType::RED);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_picture);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Waits for the whole name, so the jump that follows starts after the reading and not over it.
    co_await m_workVoicePlayer->PlayAsync(m_asked->KanjiVoiceFileName());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotSequenceAsync(card, m_workVoicePlayer.get());
    // The picture hops a second time to close the sequence, and the pause after it lets that be
    // seen before the scene moves on.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_picture);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin4

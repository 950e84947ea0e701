/*
 * Runs a drag task in which one of three kanji cards matches the number shown in digits.
 * SetupAsync draws the numbers, writes their kanji on cloned cards and gives each card an accept
 * test and callbacks; from then on the cards drive the controller. A matching drop starts
 * AnswerAsync, which reports to the scene, while a wrong one just plays the miss on the drop
 * place. The callbacks read m_number, m_scene and m_cards when they run, so setup fills these in
 * first.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/KanjiNumber4/KanjiNumber4Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"

namespace MyProject::Kanji::KanjiNumber::KanjiNumber4 {

PLATFORM_REGISTER_COMPONENT(KanjiNumber4Controller, KanjiNumber4Controller);

Platform::Task<> KanjiNumber4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_number = setupData.TaskId();
    KanjiOf(m_number);  // a task id without a kanji numeral fails here
    // The card loop reads numbers[k] for each card, so this draw has to yield CARD_COUNT - 1 = 2
    // wrong numbers before the right one is added.
    std::vector<int> numbers = Sorvel::EnumerableExtensionMethods::RandomElements(
        NearNumbers(m_number, setupData.Row().Int("wrong_within")), CARD_COUNT - 1);
    numbers.push_back(m_number);
    // The right number was appended last, so without the shuffle its card would be the last one in
    // every task.
    Sorvel::EnumerableExtensionMethods::Shuffle(numbers);

    m_numberText->SetText(std::to_string(m_number));
    m_numberButton->SetOnClick([this] { VoiceUtils::Play(this, m_number, m_scene, false); });

    m_cards = CloneExtensionMethods::Clone(m_textCardSource.Get(), CARD_COUNT, m_textCardLayoutSpacing);
    for (size_t k = 0; k < m_cards.size(); ++k) {
        DraggableTextCard* card = m_cards[k];
        // Copied into the callbacks by value, because the numbers vector is gone once setup has
        // returned.
        const int number = numbers[k];
        card->Setup(
            KanjiOf(number), [this, number](DropComponent*) { return number == m_number; },
            [this, card, number] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                VoiceUtils::Play(this, number, nullptr);
            },
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); }, [this](DropComponent*) { m_tweenSpriteCorrect->PlayAnswer(false); });
    }
    // Not kept: the sequence holds itself until it has run, and its link node frees it.
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    // The title takes the number both as text and as a voice file, so it can be shown and spoken.
    setupData.SetRowTitle({{"number", std::to_string(m_number), VoiceUtils::GetVoiceFileName(m_number)}});
    co_return;
}

Platform::Task<> KanjiNumber4Controller::AnswerAsync(DraggableTextCard* card) {
    // Held as a local of the coroutine, so the block lasts through both awaits and ends with the
    // routine.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("KanjiNumber4.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // The card stays alive while it fades out, so dragging is turned off to keep it from being
    // picked up and dropped a second time.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    m_tweenSpriteCorrect->PlayAnswer(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber4

/*
 * Asks for the missing addend by letting the child drag one of several picture cards onto a drop
 * target. Setup shows the total and the left addend, clones one card per choice and gives each
 * card callbacks for being picked up, for a right drop and for a wrong one. A right drop starts
 * AnswerAsync, which joins the card's pictures with the left group, counts them and then reports
 * to the scene. The callbacks work on one AnswerContext, and the choices must contain the right
 * addend, or setup throws.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore7/NumberAdditionCore7Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionChoices.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore7 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore7Controller, NumberAdditionCore7Controller);

std::vector<int> NumberAdditionCore7Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    // The flag is true for a "choices_below" of 10 or less and false from 11 on; it selects the
    // fixed sets within ten.
    return NumberAdditionChoices::RightAndOneBelowTotal(problem.TotalNumber(), problem.RightNumber(), row.Int("choices_below") <= 10);
}

Platform::Task<> NumberAdditionCore7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Hands back the picker's task directly. This function has no coroutine frame, so a local
    // passed by reference here would be gone before the task finished.
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

// The choices come by value because they are read after the picture load, when the caller's own
// list may no longer exist.
Platform::Task<> NumberAdditionCore7Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                           std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<AnswerContext>();
    context->correctNumber = patternMaster.RightNumber();
    context->workMixScene = setupData.WorkMixScene();
    context->isLeftHanded = setupData.IsLeftHanded();
    context->totalNumber = patternMaster.TotalNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    CountingChoice::ShowNumber(m_totalNumberText.Get(), patternMaster.TotalNumber());
    CountingChoice::ShowNumber(m_leftNumberText.Get(), patternMaster.LeftNumber());
    context->spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), patternMaster.LeftNumber(), m_spriteButtonParent.Get(), m_spriteButtonColumn,
                                                  m_spriteButtonLayoutSpacing, picture.sprite);

    // One column, so the cards stand in a vertical line and the horizontal spacing is 0. Card k
    // belongs to choiceNumbers[k], a pairing the loop below relies on.
    context->numberCards =
        CloneExtensionMethods::Clone(m_numberCardSource.Get(), static_cast<int>(choiceNumbers.size()), 1, glm::vec2(0.0f, m_numberCardLayoutSpacing));
    DropComponent* target = m_dropComponent.Get();
    const WorkArea& area = context->workMixScene->WorkArea();
    // The pick-up and wrong-drop callbacks take this weak pointer and leave the group alone once
    // the context is gone. The right-drop callback holds the context itself, since AnswerAsync
    // cannot work without it.
    std::weak_ptr<AnswerContext> weak = context;
    for (size_t k = 0; k < context->numberCards.size(); ++k) {
        DraggableNumberSpriteCard* card = context->numberCards[k];
        const int number = choiceNumbers[k];
        // A drop counts as right when both the place and the number match. For 5 + 3, card 3 on
        // the target is accepted, while card 7 on the target or card 3 anywhere else is not. Cards
        // with equal numbers would be judged alike.
        card->Setup(
            number, picture.sprite, [target, number, right = context->correctNumber](DropComponent* drop) { return drop == target && number == right; },
            [this, weak, card, number] {
                // The whole row goes back to the base order before the picked card is raised by
                // one; otherwise earlier picked cards would stay level with it.
                if (auto c = weak.lock())
                    for (DraggableNumberSpriteCard* other : c->numberCards) other->SetSortingOrder(DraggableCardBase::ROW_SORTING_ORDER);
                card->SetSortingOrder(DraggableCardBase::ROW_SORTING_ORDER + 1);
                VoiceNumberTypeExtensionMethods::Play(this, number);
            },
            [this, context, card](DropComponent*) { AnswerAsync(context, card).Forget(); },
            [weak](DropComponent*) {
                if (auto c = weak.lock()) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(c->spriteButtons);
            });
        // A card may come without a drag component; it then gets no work area.
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->numberCards);

    const int total = patternMaster.TotalNumber();
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});

    // The hint starts at the card of the right number, which the choices must hold.
    DraggableNumberSpriteCard* rightCard = nullptr;
    // Takes the first match, so with duplicate numbers the hint uses the earlier card.
    for (DraggableNumberSpriteCard* card : context->numberCards)
        if (!rightCard && card->Number() == context->correctNumber) rightCard = card;
    // With a right addend of 3 and choices 4 and 7 no card could solve the task. The exception
    // reaches whoever awaits setup, after the cards and the title are already in place.
    if (!rightCard) throw Platform::InvalidOperationException("addition core 7: no card shows the right number");
    // The hint is optional: without a tutorial object the task runs as usual.
    if (DragTutorial* tutorial = m_dragTutorial.Get()) tutorial->Setup(data.IsFirstHalfMissionAndFirstTask(), rightCard, target);
}

Platform::Task<> NumberAdditionCore7Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, DraggableNumberSpriteCard* card) {
    // Held to the end of the coroutine, so it covers the gathering, the counting and the scene's
    // Answer.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    NumberAdditionSharedSteps::SettleRightCard(scene, card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->spriteButtons);
    for (const auto& tween : m_tweenSpriteCorrects)
        if (TweenSpriteCorrect* t = tween.Get()) t->Play();

    // The hand decides whose pictures come first. For 5 + 3 the list is the group's 5 and then the
    // card's 3, or for a left-handed child the card's 3 and then the group's 5. Both ways give 8
    // entries, matching totalNumber.
    const CountingChoice::Pictures pictures = context->isLeftHanded ? CountingChoice::Concat({card->SpriteButtons(), context->spriteButtons})
                                                           : CountingChoice::Concat({context->spriteButtons, card->SpriteButtons()});
    const CountingChoice::Gather gather = CountingChoice::GatherInto(m_tweenFadeInOneShot.Get(), nullptr, pictures, context->totalNumber, m_correctSpriteButtonColumn,
                                                   m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    co_await CountingChoice::DelayGatherAndCountAsync(this, gather, context->numberEffectSpeedType);
    // Played after the count, so the total is highlighted when the counting has reached it.
    if (Platform::TextBase* text = m_totalNumberText.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(text->AsComponent());
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore7

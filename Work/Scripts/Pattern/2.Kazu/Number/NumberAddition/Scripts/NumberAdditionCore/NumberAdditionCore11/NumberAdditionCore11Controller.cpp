/*
 * Shows the left number's pictures beside draggable number cards, and takes the card that brings
 * them up to the total. Setup clones the pictures and cards, wires each card's callbacks and
 * points the drag tutorial at the right card. The cards do the judging through a callback, so
 * AnswerAsync runs for an accepted drop and has no branch for a wrong one. It joins the card's
 * pictures to the left ones and leaves gathering, counting and answering to
 * NumberAdditionSharedSteps.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore11/NumberAdditionCore11Controller.h"
#include <algorithm>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore11 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore11Controller, NumberAdditionCore11Controller);

// What the card callbacks still need after setup has returned. Each callback that uses it holds a
// shared pointer, so it lives as long as one of them does.
struct NumberAdditionCore11Controller::Context {
    // Not owned; the scene has to outlive the cards.
    IWorkMixScene* scene = nullptr;
    int correctNumber = 0;
    int totalNumber = 0;
    NumberEffectSpeedType numberEffectSpeedType{};
};

std::vector<int> NumberAdditionCore11Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    const int below = row.Int("choices_below");
    // The number sought is the right addend, not the total: for 3 + 4 one of the two cards must be
    // the 4.
    return ChoiceNumbersCreator::Create(problem.RightNumber(), 3, below, 2, 0);
}

Platform::Task<> NumberAdditionCore11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

// Lays out one problem. The context is filled before the picture load; pictures, cards and title
// follow it, since all of them use the picture it brings. The tutorial comes last because it needs
// the finished cards.
Platform::Task<> NumberAdditionCore11Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->correctNumber = patternMaster.RightNumber();
    context->totalNumber = patternMaster.TotalNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), patternMaster.LeftNumber());
    // Kept in a member, because a rejected drop marks these pictures and an accepted one gathers
    // them.
    m_leftSpriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), patternMaster.LeftNumber(), m_spriteButtonParent.Get(),
                                                                  m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);

    // One card per choice in the same order, so card i carries choiceNumbers[i]. The loop and the
    // tutorial lookup below both rely on that.
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), static_cast<int>(choiceNumbers.size()), 2, m_numberCardLayoutSpacings);
    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        DraggableNumberSpriteCard* card = m_numberCards[i];
        const int number = choiceNumbers[i];
        // The same spacing and column count as the left group, so the pictures on a card line up
        // like those they are to join.
        card->SetLayout(m_spriteButtonLayoutSpacing, m_spriteButtonColumn);
        // The first callback decides whether a drop counts: with 3 + 4 it is true for the 4 and
        // false for a 5. The next raises the card and speaks its number, the third starts the
        // answer, and the last marks the left pictures as wrong. number and card are captured by
        // value, as both end with the loop pass.
        card->Setup(
            number, picture.sprite, [number, context](DropComponent*) { return number == context->correctNumber; },
            [this, card, number] {
                // Gets the whole list as well as this card, so the order of the other cards is set
                // along with it.
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_numberCards, card, DraggableCardBase::ROW_SORTING_ORDER);
                VoiceNumberTypeExtensionMethods::Play(this, number);
            },
            [this, card, context](DropComponent*) { AnswerAsync(context, card).Forget(); },
            [this](DropComponent*) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(m_leftSpriteButtons); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);

    // The total is given in the title because the pictures and the left text show only the known
    // part; without it the missing number could not be worked out.
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()},
                           {"total", std::to_string(context->totalNumber), VoiceUtils::GetVoiceFileName(context->totalNumber)}});

    // The position in the choices is also the position of the card: with choices 5 and 4 and the
    // answer 4, the hint goes to card 1. If the answer is not among the choices, the tutorial is
    // not set up, which also avoids an index past the last card.
    const auto hinted = std::find(choiceNumbers.begin(), choiceNumbers.end(), context->correctNumber);
    if (hinted != choiceNumbers.end())
        m_dragTutorial->Setup(data.IsFirstHalfMissionAndFirstTask(), m_numberCards[static_cast<size_t>(hinted - choiceNumbers.begin())],
                              m_dropComponent.Get());
}

// Started by the accepted drop without being awaited. It takes the context by value, which keeps
// it alive until the count is done.
Platform::Task<> NumberAdditionCore11Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberSpriteCard* card) {
    // Held until the coroutine ends, so it also covers the awaited gathering and counting below.
    auto block = TapBlocker::Block("NumberAdditionCore11.Answer");
    SeTypeExtensionMethods::Play(true);
    // The title may still be being read out when the card lands; it is stopped so that it does not
    // run on into the count.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(m_leftSpriteButtons);
    // A copy, so that m_leftSpriteButtons stays complete for LeftSpriteButtons() after the list is
    // moved away below.
    std::vector<SpriteButtonWithNumberSimple*> gathered = m_leftSpriteButtons;
    // The card's pictures go behind the left ones: 3 and then 4 make the 7 that totalNumber
    // promises. begin and end come from two calls, so SpriteButtons() must give the same container
    // both times.
    gathered.insert(gathered.end(), card->SpriteButtons().begin(), card->SpriteButtons().end());
    co_await NumberAdditionSharedSteps::GatherCountAndAnswerAsync(
        this, context->scene, std::move(gathered),
        {m_tweenFadeInOneShot.Get(), nullptr, context->totalNumber, m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
         m_correctSpriteButtonScale, context->numberEffectSpeedType});
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore11

/*
 * Builds and runs one addition question that is answered by dragging a number card. SetupAsync
 * picks the problem, loads the pictures, clones the first addend and the cards, and gives the
 * cards callbacks that share one Context. A right drop starts AnswerAsync, which blocks taps,
 * joins the card's pictures to the first addend's, gathers and counts them, and then tells the
 * scene. The wrong-drop callback only plays an effect on the first addend. The row's family
 * decides whether a card carries bundles or singles, and so which group it joins.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber11/NumberAdditionHundred11Controller.h"
#include <algorithm>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber11 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionHundred11Controller, NumberAdditionHundred11Controller);


// State of one question, held by shared_ptr because the card callbacks and AnswerAsync go on using
// it after SetupAsync has returned. The scene pointer is not owned.
struct NumberAdditionHundred11Controller::Context {
    IWorkMixScene* scene = nullptr;
    HundredSteps::Family family;
    int correctNumber = 0;
    int totalNumber = 0;
    HundredSteps::Groups left;
};

// Uses no component state, so the choice depends on the arguments and the random source alone.
std::vector<int> NumberAdditionHundred11Controller::CardNumbers(const HundredSteps::Family& family, int rightNumber) {
    if (family.isRoundTen) {
        // Two cards: the right one and one of the round tens a step from it.
        std::vector<int> near = NumberAdditionRoundNumber::ChoiceNumbers(rightNumber, family.step, 1);
        // The nearby numbers can include the right one itself, so the first different number is
        // taken. With 30 as the right number and 20, 30 near it, the cards become 30 and 20.
        const auto second = std::find_if(near.begin(), near.end(), [&](int n) { return n != rightNumber; });
        std::vector<int> cards{rightNumber};
        // With no other number nearby, the right card is offered alone.
        if (second != near.end()) cards.push_back(*second);
        return Sorvel::EnumerableExtensionMethods::Shuffle(cards);
    }
    return ChoiceNumbersCreator::Create(rightNumber, 5, 10, 3, 0);
}

Platform::Task<> NumberAdditionHundred11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    // Created before the first await and filled in step by step. The callbacks that read it are
    // attached only after the left pictures are in place.
    auto context = std::make_shared<Context>();
    context->family = HundredSteps::FamilyOf(data.Row());
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(data);
    context->scene = data.WorkMixScene();
    context->correctNumber = problem.RightNumber();
    context->totalNumber = problem.TotalNumber();
    // These numbers fix both how many cards are cloned and what each one shows, so the list must
    // not be reordered after this point.
    const std::vector<int> cardNumbers = CardNumbers(context->family, problem.RightNumber());
    const bool isRoundTen = context->family.isRoundTen;
    const int step = context->family.step;

    // The flag is true for up-to-hundred rows, whose cards are drawn with picture.one further
    // down.
    const HundredSteps::Picture picture = co_await HundredSteps::ChoosePictureAsync(this, !isRoundTen);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    // The clones are kept in the context because a wrong drop animates them and a right drop
    // gathers them.
    context->left = HundredSteps::CloneGroups(
        problem.LeftNumber(), step,
        {m_tenSpriteButtonSource.Get(), m_leftTenSpriteButtonParent.Get(), m_tenSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing},
        {m_oneSpriteButtonSource.Get(), m_leftOneSpriteButtonParent.Get(), m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing}, picture);

    // One card for each number, so that index i below pairs a card with its value.
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), static_cast<int>(cardNumbers.size()), static_cast<int>(cardNumbers.size()),
                                                 m_numberCardLayoutSpacings);
    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        DraggableNumberSpriteCard* card = m_numberCards[i];
        const int number = cardNumbers[i];
        card->SetLayout(isRoundTen ? m_cardTenSpriteButtonLayoutSpacing : m_cardOneSpriteButtonLayoutSpacing, m_cardSpriteButtonColumn);
        // The check compares values and ignores which drop component was hit. The last argument is
        // what one picture is worth: at step 10 a card of 30 stands for three bundles, not thirty
        // singles.
        card->Setup(
            number, isRoundTen ? picture.ten : picture.one, [number, context](DropComponent*) { return number == context->correctNumber; },
            [this, card, number] {
                // Reads the member when the callback runs, so the whole row is restacked around
                // the card being handled.
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_numberCards, card, DraggableCardBase::ROW_SORTING_ORDER);
                VoiceNumberTypeExtensionMethods::Play(this, number);
            },
            [this, card, context](DropComponent*) { AnswerAsync(context, card).Forget(); },
            [context](DropComponent*) {
                // Leaves the context as it was, so a later drop is judged by the same right
                // number.
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(context->left.tens);
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(context->left.ones);
            },
            isRoundTen ? step : 1);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);

    const int total = context->totalNumber;
    data.SetRowTitle({{"picture", picture.name, picture.voiceFileName}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});

    // Finds the position of the right card for the drag hint. The result is used as an index
    // without an end check, so CardNumbers must keep the right number in its list.
    const auto hinted = std::find(cardNumbers.begin(), cardNumbers.end(), context->correctNumber);
    m_dragTutorial->Setup(data.IsFirstHalfMissionAndFirstTask(), m_numberCards[static_cast<size_t>(hinted - cardNumbers.begin())],
                          m_dropComponent.Get());
}

// Takes the shared_ptr by value so that the context lives through the awaits, even though the
// caller does not wait for this task.
Platform::Task<> NumberAdditionHundred11Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberSpriteCard* card) {
    // Kept as a local of the coroutine, so the block is held across the awaits up to the scene's
    // answer.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    SeTypeExtensionMethods::Play(true);
    // The title speech is stopped first, before the counting further down begins.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->left.tens);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->left.ones);

    // The card's pictures join the first addend's: bundles on a round-ten card, singles otherwise.
    HundredSteps::Groups gathered = context->left;
    // A reference into the copy, so the insert reaches gathered while context->left still holds
    // the first addend alone. With 4 bundles and 2 singles on the left, a card of 5 singles gives
    // 4 bundles and 7 singles.
    HundredSteps::Pictures& joined = context->family.isRoundTen ? gathered.tens : gathered.ones;
    joined.insert(joined.end(), card->SpriteButtons().begin(), card->SpriteButtons().end());
    const int step = context->family.step;
    co_await CountingChoice::CorrectDelayAsync(this);
    // Named before the await: a braced temporary in an awaited call is destroyed twice by the compiler.
    const NumberTensAndOnes::Gather gather{m_tweenFadeInOneShot.Get(), m_correctSpriteButtonColumn, m_correctTenSpriteButtonParent.Get(),
                                           gathered.tens, m_correctTenSpriteButtonLayoutSpacing, m_correctTenSpriteButtonScale,
                                           m_correctOneSpriteButtonParent.Get(), gathered.ones, m_correctOneSpriteButtonLayoutSpacing,
                                           m_correctOneSpriteButtonScale};
    co_await NumberTensAndOnes::GatherAsync(this, gather);
    // Counts the same two groups that were just gathered, so it has to follow the gathering. Each
    // bundle is worth step.
    co_await NumberTensAndOnes::CountAsync(this, scene, gathered.tens, gathered.ones, step);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Comes last, so the scene hears of the answer only after the count and the pause are over.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber11

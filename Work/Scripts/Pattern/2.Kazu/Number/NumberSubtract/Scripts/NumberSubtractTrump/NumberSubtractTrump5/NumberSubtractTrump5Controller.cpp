/*
 * Runs a screen on which the number of a hidden result card is chosen from buttons. SetupAsync
 * picks the problem, loads a card picture for the sample numbers, gives the leading ones to the
 * panels and the last to the turning card, then clones a button per choice. A tap on a button runs
 * AnswerAsync, which stops after a miss or, on the right number, turns the card over, reads the
 * formula and reports to the scene. The shared Context, captured by the button handlers, links the
 * two.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTrump/NumberSubtractTrump5/NumberSubtractTrump5Controller.h"
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"

namespace MyProject::NumberSubtractTrump::NumberSubtractTrump5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTrump5Controller, NumberSubtractTrump5Controller);

namespace {
// The side's own feedback sits under it.
const Platform::Component* SideFeedback(Platform::Node* side) { return side ? side->GetComponentInChildren<TweenSpriteCorrect>(true) : nullptr; }
}  // namespace

// The button handlers hold this by shared_ptr, so it outlives SetupAsync. The scene is a plain
// pointer and is not kept alive by it.
struct NumberSubtractTrump5Controller::Context {
    NumberSubtractLeftNumberPick::Problem problem;
    std::vector<int> choiceNumbers;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    NumberTrumpCards::Cards cards;
};

std::vector<int> NumberSubtractTrump5Controller::CreateChoiceNumbers(int correctNumber) {
    std::vector<int> candidates;
    // For 5 the candidates are 3, 4, 6 and 7. At the ends, 1 leaves 2 and 3, and 9 leaves 7 and 8,
    // which still makes three choices. For 11 just 9 is left, and from 12 on there is no
    // candidate.
    for (int n = correctNumber - 2; n <= correctNumber + 2; ++n)
        if (n >= 1 && n <= 9 && n != correctNumber) candidates.push_back(n);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(candidates, 2);
    // Added after the draw, so the right number is there whatever was drawn; the loop skipped it,
    // so it cannot appear twice.
    choices.push_back(correctNumber);
    // Without this the right number would sit on the last button each time.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

Platform::Task<> NumberSubtractTrump5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->workVoicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->problem = NumberSubtractLeftNumberPick::PickNew(setupData);
    context->choiceNumbers = CreateChoiceNumbers(context->problem.resultNumber);
    context->cards = NumberTrumpCards::Load(setupData);

    const auto cards = NumberTrumpCards::FindAllByNumbersUnique(context->cards, context->problem.sampleNumbers);
    const auto sprites = co_await NumberTrumpCards::LoadSpritesAsync(cards, this);

    std::vector<SetSpriteComponent*> panels;
    for (const auto& panel : m_trumpPanels) panels.push_back(panel.Get());
    // Panel i shows sample number i, the same index its tap handler voices. More panels than
    // pictures makes at() throw.
    for (size_t i = 0; i < panels.size(); ++i) panels[i]->Apply(sprites.at(i));
    // The panels' handlers hold the player weakly, so they do not prolong its life, and a tap
    // after it is gone does nothing.
    std::weak_ptr<WorkVoicePlayer> voice = context->workVoicePlayer;
    const std::vector<int> sampleNumbers = context->problem.sampleNumbers;
    ButtonEventExtensionMethods::SetOnClick2(panels, std::function<void(int)>([voice, sampleNumbers](int i) {
                                                 if (auto player = voice.lock())
                                                     player->PlayAsync(VoiceUtils::GetVoiceFileName(sampleNumbers.at(static_cast<size_t>(i))), true).Forget();
                                             }));
    // The last sample number belongs to the turning card, wherever the panels' own numbers end.
    // back() needs at least one picture.
    m_resultParent->Setup(sprites.back());

    std::vector<NumberButton*> buttons =
        CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(context->choiceNumbers.size()), m_numberButtonColumn, m_numberButtonLayoutSpacing);
    // Button i stands for choiceNumbers[i], so the list must not be reordered or shortened once
    // the buttons exist.
    ISetupWithButtonExtensionMethods::Setup(buttons, context->choiceNumbers,
                                            [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    // A vector of NumberButton pointers does not convert to a vector of component pointers, hence
    // the copy.
    std::vector<const Platform::Component*> colored(buttons.begin(), buttons.end());
    NumberButtonExtensionMethods::SetColorAtRandom(colored);
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);

    setupData.SetRowTitle({});
}

// Runs once per tapped button. The context comes by value, which keeps it, and the problem
// reference taken further down, valid across the awaits.
Platform::Task<> NumberSubtractTrump5Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractTrump5.Answer");
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    VoiceUtils::Play(this, number, context->scene);
    const bool isCorrect = number == context->problem.resultNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The card still shows its back at this point, so that side gets the feedback; the front gets
    // it after the turn. A missing side or a side without the effect gives null and is passed
    // over.
    if (const Platform::Component* back = SideFeedback(m_resultParent->BackBase()))
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(back, isCorrect);
    // A miss changes nothing in the context, so the next tap is judged in the same way. Returning
    // here also destroys the tap block along with the frame.
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_resultParent.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);

    auto turn = TweenRotateExtensionMethods::DORotateY(m_resultParent.Get(), m_correctRotateEndValue, m_correctRotateDuration, Platform::RotateMode::Fast)
                    .SetEase(m_correctRotateEase);
    // Awaited, so the reading does not begin before the card has finished turning.
    co_await TweenAddToExtensionMethods::AddTo(turn, this);

    const NumberSubtractLeftNumberPick::Problem& problem = context->problem;
    // For 8 - 5 = 3 this reads 8, minus, 5, equals, 3. Panels 0 and 1 must therefore show the
    // first and second number, in that order.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_trumpPanels.at(0).Get(), problem.firstNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_minusText->AsComponent(), WorkTexts::Shipped("formula.minus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_trumpPanels.at(1).Get(), problem.secondNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // The result is voiced by the player without a jump; once it has ended, the tapped button and
    // the card's front get the correct effect together.
    co_await context->workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(problem.resultNumber), false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    if (const Platform::Component* front = SideFeedback(m_resultParent->FrontBase())) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(front);

    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene hears of the answer after the whole reading; taps stay blocked
    // until this await is over.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractTrump::NumberSubtractTrump5

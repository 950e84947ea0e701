/*
 * Runs a subtraction task answered by tapping a number button. SetupAsync draws the problem,
 * stores the voices of the row, shows both numbers as text and pictures, and clones a button for
 * each choice. Each tap runs AnswerAsync on the shared Context: a wrong one counts a miss and
 * leaves the task open, while the right one fills in the result, plays the taking away, counts the
 * rest and then reports to the scene. The explanation relies on that order, because the count runs
 * over the pictures left by the taking away.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain4/NumberSubtractRemain4Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractRemain4Controller, NumberSubtractRemain4Controller);


// Kept alive by the button callbacks after set-up has returned, and by each running answer through
// its parameter.
struct NumberSubtractRemain4Controller::Context {
    NumberSubtractLeftNumberPick::Problem problem;
    // In button order: the index a button reports selects its number here.
    std::vector<int> choiceNumbers;
    // Holds firstNumber pictures; the remainder is counted on this group after the taking away.
    CountingChoice::Pictures leftPictures;
    // Holds secondNumber pictures, the ones to be taken.
    CountingChoice::Pictures rightPictures;
    IWorkMixScene* scene = nullptr;
    // The row's voices of the explanation.
    std::string karaVoice;
    std::string torutoVoice;
    // Played on its own after the count, whereas the other two voices go into the spoken sentence.
    std::string remainVoice;
};

// Picks by range: a result of 2 gives 1, 2 and 3 in random order, while 5 goes to the row's own
// choices, whose order is left to that function. The result is expected to be 0 or more, since a
// negative one would land in the second branch, which does not contain it.
std::vector<int> NumberSubtractRemain4Controller::CreateChoiceNumbers(const WorkRow& row, int correctNumber) {
    std::vector<int> choices;
    if (correctNumber == 0) choices = {0, 1, 2};
    else if (correctNumber <= 2) choices = {1, 2, 3};
    else return NumberSubtractRowPicker::ChoiceNumbers(row, correctNumber);
    return Sorvel::EnumerableExtensionMethods::Shuffle(choices);
}

// setupData is a reference that is read again after the wait for the picture, so the caller must
// keep it alive until the returned task has finished.
Platform::Task<> NumberSubtractRemain4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->problem = NumberSubtractLeftNumberPick::PickNew(setupData);
    const WorkRow& row = setupData.Row();
    // Copied into the context because the explanation runs long after set-up, when the row is no
    // longer at hand.
    context->karaVoice = row.String("kara_voice");
    context->torutoVoice = row.String("toruto_voice");
    context->remainVoice = row.String("remain_voice");

    context->choiceNumbers = CreateChoiceNumbers(row, context->problem.resultNumber);
    // One choice serves both groups, so the taken pictures look the same as those they are taken
    // from.
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);

    const int left = context->problem.firstNumber, right = context->problem.secondNumber;
    CountingChoice::ShowNumber(m_leftNumberText.Get(), left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), right);
    context->leftPictures = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), left, m_leftSpriteButtonParent.Get(), m_spriteButtonColumn,
                                                 m_spriteButtonLayoutSpacing, picture.sprite);
    context->rightPictures = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), right, m_rightSpriteButtonParent.Get(), m_spriteButtonColumn,
                                                  m_spriteButtonLayoutSpacing, picture.sprite);

    // The number of buttons comes from the choices, which keeps each button's index valid for
    // choiceNumbers.
    std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(context->choiceNumbers.size()),
                                                                      m_numberButtonColumn, m_numberButtonLayoutSpacing);
    // Capturing the context by value is what keeps the task's state alive once this method
    // returns.
    ISetupWithButtonExtensionMethods::Setup(buttons, context->choiceNumbers,
                                            [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    // The colouring takes base-class pointers, and a vector of NumberButton pointers does not
    // convert to that by itself, hence the copy through iterators.
    NumberButtonExtensionMethods::SetColorAtRandom(std::vector<const Platform::Component*>(buttons.begin(), buttons.end()));
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);

    NumberSubtractRowPicker::SetNumbersTitle(setupData, left, right);
}

// Handles one tap. Taps stay blocked until this returns: briefly for a wrong number, so that the
// child can try again, and through the whole explanation for the right one.
Platform::Task<> NumberSubtractRemain4Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractRemain4.Answer");
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    // The tapped number is spoken whether it is right or wrong.
    VoiceUtils::Play(this, number, context->scene);
    const int correctNumber = context->problem.resultNumber;
    const bool isCorrect = number == correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    CountingChoice::PlayCorrectIncorrect(button, {context->leftPictures, context->rightPictures}, isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    // Only the miss is recorded; the buttons and the context stay as they are for the next tap.
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(question);
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    CountingChoice::ShowNumber(m_questionText.Get(), correctNumber);
    // An earlier wrong tap may have left its reaction running on this text, so it is stopped
    // before the scale animation starts on the same component.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(question);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    // This extra piece is optional and is skipped when not assigned.
    if (TweenSpriteCorrect* piece = m_tweenSpriteCorrect.Get()) piece->PlayAnswer(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    const NumberSubtractLeftNumberPick::Problem& problem = context->problem;
    // Pairs the texts with their voices in reading order. As a local of the coroutine it outlives
    // the wait that uses it.
    const NumberSubtractRemainTakeAway::Sentence sentence{m_leftNumberText.Get(), m_karaText.Get(),      m_rightNumberText.Get(),
                                                          m_torutoText.Get(),     context->karaVoice, context->torutoVoice};
    co_await NumberSubtractRemainTakeAway::ReadAndTakeAwayAsync(this, sentence, context->leftPictures, context->rightPictures, problem.firstNumber,
                                                                problem.secondNumber);
    // Must follow the taking away: for 8 - 3, three pictures have gone by now and the count over
    // the left group runs to 5.
    co_await NumberSubtractRemainTakeAway::CountRemainAsync(this, context->leftPictures, correctNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question);
    // The voice is not awaited, so it sounds together with the jump of the text below; the pause
    // then gives both some time before the scene is told.
    VoicePlayer::Play(this, context->remainVoice);
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_remainText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain4

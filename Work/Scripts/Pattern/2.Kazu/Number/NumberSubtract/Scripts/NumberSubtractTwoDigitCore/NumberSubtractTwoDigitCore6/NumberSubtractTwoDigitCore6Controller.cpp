/*
 * Shows a subtraction as two groups of pictures and lets the child choose what remains from number
 * buttons. Setup reads the problem, picks one picture for both groups, lays them out and wires the
 * buttons to AnswerAsync. A wrong choice ends that call early; the right one runs a fixed sequence
 * of reading the sentence, taking pictures away, counting the rest and answering the scene. With a
 * step above 1 one picture stands for several units, so amounts are divided by the step wherever
 * pictures are counted.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore6/NumberSubtractTwoDigitCore6Controller.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore6 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore6Controller, NumberSubtractTwoDigitCore6Controller);


// Shared by the button callbacks. Button i stands for choiceNumbers[i], and a picture group stays
// empty when its number gives no pictures.
struct NumberSubtractTwoDigitCore6Controller::Context {
    Pictures::Problem problem;
    std::vector<int> choiceNumbers;
    Pictures::Group leftPictures;
    Pictures::Group rightPictures;
};

Platform::Task<> NumberSubtractTwoDigitCore6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, row, NumberSubtractRowPicker::Step(setupData.Row()));
}

Platform::Task<> NumberSubtractTwoDigitCore6Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row,
                                                                  int step) {
    // A copy, because setup suspends while the picture is chosen and the caller's reference need
    // not last until the title is set at the end.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->problem = Pictures::Read(data, row);
    // Must follow Read, which assigns the whole problem, and precede the choices and the picture,
    // which are both made from the problem.
    context->problem.step = step;
    const Pictures::Problem& problem = context->problem;
    context->choiceNumbers = Pictures::RemainChoices(problem);
    const std::shared_ptr<Platform::Sprite> picture = co_await Pictures::ChoosePictureAsync(this, problem);
    // Counts pictures, not units: 70-30 with a step of 10 gives 7 and 3. The division drops a
    // remainder, so both numbers should be multiples of the step.
    const int leftCount = problem.left / step, rightCount = problem.right / step;
    const bool tens = step > 1;
    SpriteButtonWithNumberSimple* source = tens ? m_tenPictureSource.Get() : m_spriteButtonSource.Get();
    const int columns = tens ? m_tenSpriteButtonColumn : m_spriteButtonColumn;
    const glm::vec2 spacing = tens ? m_tenSpriteButtonLayoutSpacing : m_spriteButtonLayoutSpacing;
    // Tested before anything is cloned, so the group code below can rely on a source.
    if (!source) throw Platform::InvalidOperationException("NumberSubtractTwoDigitCore6: the template has no picture of ten for a step of " +
                                                  std::to_string(step));

    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.right);
    // These positions also serve as the base for placing the subtrahend's pictures, so both groups
    // use the same columns and spacing.
    const std::vector<glm::vec2> minuend = LayoutPositionCalculator::GetPositions(leftCount, columns, spacing);
    // A count of zero skips the cloning and leaves the group empty; the same holds for the
    // subtrahend below.
    if (leftCount > 0)
        context->leftPictures =
            CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, leftCount, m_leftSpriteButtonParent.Get(), minuend);
    if (rightCount > 0)
        context->rightPictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
            source, rightCount, m_rightSpriteButtonParent.Get(),
            Pictures::TakenPositions(minuend, rightCount, columns, spacing));
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->leftPictures, picture);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(context->rightPictures, picture);

    // The index passed to the callback is the place in choiceNumbers, so that list must not be
    // reordered after this call.
    NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
                                                     [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });

    Pictures::SetNumbersTitle(data, "NumberSubtractTwoDigitCore6", problem);
}

// The context is held by value, which keeps the problem reference and both groups valid across the
// many waits below.
Platform::Task<> NumberSubtractTwoDigitCore6Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore6.Answer");
    const Pictures::Problem& problem = context->problem;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    // Joined only for the judging; the two groups stay separate in the context because the
    // take-away treats them differently.
    const Pictures::Group both = CountingChoice::Concat({context->leftPictures, context->rightPictures});
    // A wrong choice stops here without answering the scene, and leaving releases the tap block
    // for another try.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, problem.scene, number, problem.result, button, both, m_questionText->AsComponent()))
        co_return;
    Platform::Component* question = m_questionText->AsComponent();
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), problem.result);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    const NumberSubtractRemainTakeAway::Sentence sentence{m_leftNumberText.Get(), m_karaText.Get(), m_rightNumberText.Get(), m_torutoText.Get(),
                                                          WorkTexts::Shipped("take_away.from").voice, WorkTexts::Shipped("take_away.take").voice};
    // Each step is awaited in turn, so the sentence is finished before the first picture goes.
    co_await NumberSubtractRemainTakeAway::ReadSentenceAsync(sentence, problem.left, problem.right);
    // The amount to take is given in pictures but the result in units: 70-30 with a step of 10
    // passes 3 and 40.
    co_await NumberSubtractRemainTakeAway::TakeAwayAsync(this, context->leftPictures, context->rightPictures, problem.right / problem.step, problem.result);
    // Counts in the minuend's group alone, and only after the take-away, since before it that
    // group still holds the subtrahend's share.
    co_await Pictures::CountRemainAsync(this, context->leftPictures, problem);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question);
    // The voice isn't awaited; it plays along with the text's tween and the delay that follows.
    VoicePlayer::Play(this, WorkTexts::Shipped("take_away.remain").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_remainText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await problem.scene->Answer();
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore6

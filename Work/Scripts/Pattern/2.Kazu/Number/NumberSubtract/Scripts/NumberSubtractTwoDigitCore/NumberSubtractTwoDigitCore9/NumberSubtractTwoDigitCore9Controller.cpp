/*
 * Asks for the result of a subtraction on a keypad while the minuend lies there as pictures. Setup
 * reads the problem, awaits a picture, clones one copy for each step of the minuend and hands the
 * keypad a handler. That handler, AnswerAsync, judges the entered number and, when it is right,
 * reads the sentence, takes the subtrahend's pictures away, counts the rest and reports to the
 * scene. Problem and pictures pass from setup to the handler in one shared Context.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore9/NumberSubtractTwoDigitCore9Controller.h"
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore9 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore9Controller, NumberSubtractTwoDigitCore9Controller);


// Made anew by each setup and held by the keypad's handler, so the pictures taken away are the
// ones that setup cloned.
struct NumberSubtractTwoDigitCore9Controller::Context {
    Pictures::Problem problem;
    Pictures::Group pictures;
};

Platform::Task<> NumberSubtractTwoDigitCore9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, row, NumberSubtractRowPicker::Step(setupData.Row()));
}

Platform::Task<> NumberSubtractTwoDigitCore9Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row,
                                                                  int step) {
    // A copy in the coroutine's own frame, because the title still needs it after the picture has
    // been awaited. The row is read before that await and not afterwards.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->problem = Pictures::Read(data, row);
    // Set before the picture is chosen, because the choice is given the whole problem, step
    // included.
    context->problem.step = step;
    const Pictures::Problem& problem = context->problem;
    const std::shared_ptr<Platform::Sprite> picture = co_await Pictures::ChoosePictureAsync(this, problem);

    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.right);
    const bool tens = problem.step > 1;
    // The ten picture is required for a step above 1 alone, so a template without one still works
    // with step 1. The check comes before any picture is cloned.
    if (tens && !m_tenPictureSource.Get())
        throw Platform::InvalidOperationException("NumberSubtractTwoDigitCore9: the template has no picture of ten for a step of " +
                                                  std::to_string(problem.step));
    // The count is the minuend in steps: 50 with step 10 gives 5 pictures, 15 with step 1 gives
    // 15. The division drops a remainder, so the minuend has to be a multiple of the step.
    context->pictures = CountingChoice::ClonePictures(tens ? m_tenPictureSource.Get() : m_spriteButtonSource.Get(), problem.left / problem.step,
                                             m_leftSpriteButtonParent.Get(), tens ? m_tenSpriteButtonColumn : m_spriteButtonColumn,
                                             tens ? m_tenSpriteButtonLayoutSpacing : m_spriteButtonLayoutSpacing, picture);
    m_resultNumber->Setup(problem.result);
    m_numberKeypad->SetupAsyncEnd(problem.result, [this, context](int number) { return AnswerAsync(context, number); });

    Pictures::SetNumbersTitle(data, "NumberSubtractTwoDigitCore9", problem);
}

Platform::Task<> NumberSubtractTwoDigitCore9Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore9.Answer");
    const Pictures::Problem& problem = context->problem;
    // Collects base-class pointers to the pictures; the pictures themselves are neither copied nor
    // moved.
    std::vector<const Platform::Component*> feedback(context->pictures.begin(), context->pictures.end());
    feedback.push_back(m_numberKeypad.Get());
    feedback.push_back(m_resultNumber.Get());
    // A wrong number ends the handling here, before the result turns red, any picture is taken
    // away or the scene gets its answer.
    if (!co_await NumberKeypadJudge::JudgeAsync(*problem.scene, *m_numberKeypad, number, problem.result, feedback)) co_return;
    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    const NumberSubtractRemainTakeAway::Sentence sentence{m_leftNumberText.Get(), m_karaText.Get(), m_rightNumberText.Get(), m_torutoText.Get(),
                                                          WorkTexts::Shipped("take_away.from").voice, WorkTexts::Shipped("take_away.take").voice};
    // Awaited so that the subtraction has been read out in full before the first picture goes.
    co_await NumberSubtractRemainTakeAway::ReadSentenceAsync(sentence, problem.left, problem.right);
    co_await Pictures::TakeAwayAndCountAsync(this, context->pictures, problem);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_resultNumber.Get());
    // The closing voice and the hop of the last word are started without being awaited; the delay
    // after them gives them time before the scene receives the answer.
    VoicePlayer::Play(this, WorkTexts::Shipped("take_away.remain").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_remainText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await problem.scene->Answer();
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore9

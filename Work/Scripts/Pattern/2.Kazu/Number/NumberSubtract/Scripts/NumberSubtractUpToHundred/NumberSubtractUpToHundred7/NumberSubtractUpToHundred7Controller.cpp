/*
 * Runs the written formula with pictures in tens and ones and a choice of answer buttons. Setup
 * picks a row, shows the minuend, draws the choices and makes the buttons; each tap then goes to
 * AnswerAsync with the shared Context. A wrong tap ends there. After the right one the answer is
 * written in, the formula is read part by part, the pictures are taken away and counted, and the
 * scene is told last that the problem is done.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred7/NumberSubtractUpToHundred7Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred7 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToHundred7Controller, NumberSubtractUpToHundred7Controller);

using TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync;

Platform::Task<> NumberSubtractUpToHundred7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Held by value in this coroutine's frame, since the overload below takes the row by reference
    // and suspends while it works.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberSubtractUpToHundred7Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row) {
    // The reference parameter may not outlive the caller's object across a suspension, so a copy
    // serves the title call after the wait.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->problem = TensAndOnes::Of(row);
    const TensAndOnes::Problem& problem = context->problem;
    const TensAndOnes::Layout layout{m_tenSpriteButtonSource.Get(),  m_oneSpriteButtonSource.Get(),  m_leftTenSpriteButtonParent.Get(),
                                     m_leftOneSpriteButtonParent.Get(), m_tenSpriteButtonColumn,     m_oneSpriteButtonColumn,
                                     m_tenSpriteButtonLayoutSpacing,    m_oneSpriteButtonLayoutSpacing};
    // The picture row is taken before the choices.
    context->groups = co_await TensAndOnes::ShowMinuendAsync(this, data, layout, problem.left);
    context->choiceNumbers = TensAndOnes::ResultChoices(problem);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.right);
    // The order of choiceNumbers gives each button its index, so the list must not change once the
    // buttons exist. The captured shared pointer keeps that list and the pictures alive for later
    // taps.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
                                                [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    // An empty title is passed here, where NumberSubtractUpToHundred6Controller puts both numbers
    // into its title.
    data.SetRowTitle({});
}

// The Context comes by value, so problem and scene, both reached through it, stay usable over the
// many waits below.
Platform::Task<> NumberSubtractUpToHundred7Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    const TensAndOnes::Problem& problem = context->problem;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    Platform::Component* question = m_questionText->AsComponent();
    // Nothing has been written into the question text yet, so after a wrong tap the formula stays
    // open for another try.
    if (!TensAndOnes::JudgeTap(this, scene, button, number, problem.result, context->groups, question)) co_return;
    TensAndOnes::ShowAnswer(button, m_questionText.Get(), problem.result);
    // The question's own effect is stopped at this point and played only after the count; until
    // then m_tweenSpriteCorrect gives the feedback.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(question);
    m_tweenSpriteCorrect->PlayAnswer(true);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Each part is awaited before the next begins, so the formula is heard from left to right: for
    // 47 - 5 that is 47, minus, 5, equals. The numbers go in as integers, the signs as the names
    // of their voices.
    co_await PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), problem.left);
    co_await PlayJumpOneShotAsync(m_minusText->AsComponent(), WorkTexts::Shipped("formula.minus").voice);
    co_await PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), problem.right);
    co_await PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // The count ends with the result heard, while the answer hops.
    co_await TensAndOnes::TakeAwayAndCountAsync(this, scene, context->groups, problem);
    // The answer's effect starts here without being awaited; the delay after it gives it time to
    // be seen before the scene moves on.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Last step, reached on the right answer alone; work added after it would run when the scene
    // has already been told.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred7

/*
 * Runs a subtraction sentence shown with pictures in tens and ones and answered by tapping a
 * number. Setup picks a row, turns it into a Problem, shows the minuend's pictures and then makes
 * the choice buttons, whose handlers lead to AnswerAsync. A wrong tap ends that call early; the
 * right one fills in the answer, reads the sentence, takes the pictures away and closes the
 * sentence. Both halves share one Context, which the button handlers keep alive.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred6/NumberSubtractUpToHundred6Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred6 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToHundred6Controller, NumberSubtractUpToHundred6Controller);


Platform::Task<> NumberSubtractUpToHundred6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The picked row is a local of this coroutine, so the reference given to the other overload
    // stays valid until that one has finished.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberSubtractUpToHundred6Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row) {
    // Copied before the first co_await because the parameter is a reference; the title at the end
    // of setup still needs the data after the wait for the pictures.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->problem = TensAndOnes::Of(row);
    // Refers into the Context, which the local shared pointer keeps alive across the waits.
    const TensAndOnes::Problem& problem = context->problem;
    context->choiceNumbers = TensAndOnes::ResultChoices(problem);
    const TensAndOnes::Layout layout{m_tenSpriteButtonSource.Get(),  m_oneSpriteButtonSource.Get(),  m_leftTenSpriteButtonParent.Get(),
                                     m_leftOneSpriteButtonParent.Get(), m_tenSpriteButtonColumn,     m_oneSpriteButtonColumn,
                                     m_tenSpriteButtonLayoutSpacing,    m_oneSpriteButtonLayoutSpacing};
    context->groups = co_await TensAndOnes::ShowMinuendAsync(this, data, layout, problem.left);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.right);
    // Made after the pictures are ready, so a tap can't reach AnswerAsync before context->groups
    // is filled. The lambda captures the shared pointer by value, which keeps the Context alive
    // after setup returns.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
                                                [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    NumberSubtractRowPicker::SetNumbersTitle(data, problem.left, problem.right);
}

Platform::Task<> NumberSubtractUpToHundred6Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Kept in a named local so that it lasts until the coroutine ends, on the early return as well
    // as after the closing steps.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    const TensAndOnes::Problem& problem = context->problem;
    // The button's index is its place in choiceNumbers; at() throws if the two ever get out of
    // step.
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    Platform::Component* question = m_questionText->AsComponent();
    // For 47 - 5 the result is 42: a tap on another number stops here, with the question text
    // still unanswered, and a later tap starts a new call.
    if (!TensAndOnes::JudgeTap(this, scene, button, number, problem.result, context->groups, question)) co_return;
    TensAndOnes::ShowAnswer(button, m_questionText.Get(), problem.result);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Pairs the four texts on screen with the voices of the two fixed parts; the numbers
    // themselves are passed to the reading below.
    const NumberSubtractRemainTakeAway::Sentence sentence{m_leftNumberText.Get(), m_karaText.Get(), m_rightNumberText.Get(), m_torutoText.Get(),
                                                          WorkTexts::Shipped("take_away.from").voice, WorkTexts::Shipped("take_away.take").voice};
    co_await NumberSubtractRemainTakeAway::ReadSentenceAsync(sentence, problem.left, problem.right);
    // Comes after the reading, so the pictures change once the sentence has been heard. For 47 -
    // 5, five ones go, and 4 tens and 2 ones are left to count.
    co_await TensAndOnes::TakeAwayAndCountAsync(this, scene, context->groups, problem);
    // Must stay last: the scene is handed over here, and this method makes no scene.Answer() call
    // of its own.
    co_await TensAndOnes::CloseSentenceAsync(this, scene, question, m_remainText->AsComponent());
}

}  // namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred6

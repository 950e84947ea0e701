/*
 * Runs a task where the result of a subtraction is chosen from number buttons. SetupAsync has the
 * shared AnswerShow code build the question, derives the choices from its result and makes one
 * button per choice. A tap reaches AnswerAsync, which leaves the judging to a shared step; a miss
 * ends there, while a hit plays the answer and reports to the scene. Question and choices sit in a
 * Context that the button handlers share.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula4/NumberSubtractFormula4Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractAnswerShow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractFormulaPicks.h"

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFormula4Controller, NumberSubtractFormula4Controller);

// choiceNumbers is in button order, since AnswerAsync turns the index of the tapped button back
// into its number through it.
struct NumberSubtractFormula4Controller::Context {
    AnswerShow::Question question;
    std::vector<int> choiceNumbers;
    IWorkMixScene* scene = nullptr;
};

// Collects the numbers up to two away from the result, then draws two of them. For 5 the pool is
// 3, 4, 6, 7; for 1 it is just 2 and 3, so the choices are always 1, 2, 3 in some order.
std::vector<int> NumberSubtractFormula4Controller::CreateChoiceNumbers(int resultNumber) {
    std::vector<int> near;
    for (int n = resultNumber - 2; n <= resultNumber + 2; ++n)
        if (n >= 1 && n <= 9 && n != resultNumber) near.push_back(n);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(near, 2);
    choices.push_back(resultNumber);
    // The result was added last, so without this shuffle it would sit on the last button each
    // time.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

Platform::Task<> NumberSubtractFormula4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->question = co_await AnswerShow::SetupQuestionAsync(this, PickProblem(setupData), Formula(),
                                                                {m_spriteButtonSource.Get(), m_leftSpriteButtonParent.Get(), m_spriteButtonColumn,
                                                                 m_spriteButtonLayoutSpacing});
    // Has to follow the question setup, which fills in resultNumber.
    context->choiceNumbers = CreateChoiceNumbers(context->question.resultNumber);
    NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
                                                 [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    setupData.SetRowTitle({});
}

// The question text stands in the place of the result, and the shared AnswerShow steps work on it
// as part of the formula.
AnswerShow::Formula NumberSubtractFormula4Controller::Formula() const {
    return {m_leftNumberText.Get(), m_minusText.Get(), m_rightNumberText.Get(), m_equalText.Get(), m_questionText.Get()};
}

Platform::Task<> NumberSubtractFormula4Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractFormula4.Answer");
    const int chosen = context->choiceNumbers.at(static_cast<size_t>(index));
    // A reference is enough across the waits below, because the coroutine holds its own shared
    // pointer to the Context.
    const AnswerShow::Question& question = context->question;
    // On a miss nothing in the Context has changed, so another button can be judged against the
    // same question.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, chosen, question.resultNumber, button, question.pictures,
                                                              m_questionText->AsComponent()))
        co_return;
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), question.resultNumber);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(question.pictures);
    // This reference may be unset; the answer then plays without the extra tween.
    if (TweenSpriteCorrect* tween = m_tweenSpriteCorrect.Get()) tween->PlayAnswer(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await AnswerShow::PlayAsync(this, Formula(),
                                   {m_correctSpriteButtonParent.Get(), m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
                                    m_correctSpriteButtonScale},
                                   question.pictures, question.leftNumber, question.rightNumber);
    // Comes after the whole playback, and just on the path of a right choice.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula4

/*
 * Shows the minuend as pictures and asks for the result of a subtraction with number buttons.
 * Setup builds the choices, the pictures and the buttons; AnswerAsync judges a tap and, when it is
 * right, spreads the pictures, reads the formula and counts before answering the scene. The step
 * decides both the choices and the look: above 1 each picture stands for that many units and the
 * layout fields for tens apply. The context made in setup links the two phases.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore7/NumberSubtractTwoDigitCore7Controller.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberStepChoices.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore7 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore7Controller, NumberSubtractTwoDigitCore7Controller);


// Owned jointly by the button callbacks and running answers. The order of choiceNumbers is the
// order of the buttons, and pictures holds the minuend's group only.
struct NumberSubtractTwoDigitCore7Controller::Context {
    Pictures::Problem problem;
    std::vector<int> choiceNumbers;
    Pictures::Group pictures;
};

Platform::Task<> NumberSubtractTwoDigitCore7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = NumberSubtractRowPicker::Pick(setupData);
    // The row supplies the upper limit for the choices, which counts only when the step is 1.
    co_await SetupAsync(setupData, row, setupData.Row().Int("max_choice"), NumberSubtractRowPicker::Step(setupData.Row()));
}

Platform::Task<> NumberSubtractTwoDigitCore7Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row,
                                                                   int maxChoiceNumber, int step) {
    // Copied because the title is set after a suspension, when the caller's reference may no
    // longer be valid.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->problem = Pictures::Read(data, row);
    // Set after Read, which replaces the whole problem, and before the picture is chosen from it.
    context->problem.step = step;
    const Pictures::Problem& problem = context->problem;
    const bool tens = step > 1;
    // With a larger step the choices are built from the result and the step, and maxChoiceNumber
    // is ignored; otherwise they lie around the result under that limit.
    context->choiceNumbers = tens ? NumberStepChoices::Create(problem.result, step) : Pictures::AroundChoices(problem.result, maxChoiceNumber);
    // Thrown before the picture is awaited and before any text or clone changes.
    if (tens && !m_tenPictureSource.Get())
        throw Platform::InvalidOperationException("NumberSubtractTwoDigitCore7: the template has no picture of ten for a step of " +
                                                  std::to_string(step));
    const std::shared_ptr<Platform::Sprite> picture = co_await Pictures::ChoosePictureAsync(this, problem);

    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.right);
    SpriteButtonWithNumberSimple* source = tens ? m_tenPictureSource.Get() : m_spriteButtonSource.Get();
    const glm::vec2 spacing = tens ? m_tenSpriteButtonLayoutSpacing : m_spriteButtonLayoutSpacing;
    // Only the minuend gets pictures, one for each step: 80 with a step of 10 makes 8, with a step
    // of 1 it makes 80.
    context->pictures = CountingChoice::ClonePictures(source, problem.left / step, m_leftSpriteButtonParent.Get(), tens ? m_tenSpriteButtonColumn : m_spriteButtonColumn,
                                             spacing, picture);
    // The callback shares the context, so the choices and pictures live as long as the buttons can
    // be tapped.
    NumberAdditionSharedSteps::MakeChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
                                                     [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });

    WorkKindTitle::Set(data, "NumberSubtractTwoDigitCore7");
}

// Taking the context by value keeps the problem reference below valid until the last wait is over.
Platform::Task<> NumberSubtractTwoDigitCore7Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Stays in force until the coroutine returns, so no second tap starts another answer during
    // the playback.
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore7.Answer");
    const Pictures::Problem& problem = context->problem;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    // A miss returns before any of the success effects and leaves the scene unanswered, so the
    // child can choose again.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, problem.scene, number, problem.result, button, context->pictures, m_questionText->AsComponent()))
        co_return;
    Platform::Component* question = m_questionText->AsComponent();
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), problem.result);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(context->pictures);
    m_tweenSpriteCorrect->PlayAnswer(true);
    // Lets the success effects show before the same pictures are moved by the spread.
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // Round tens spread as bundles; the pace goes by the pictures left, so a round ten shrinks at the slower pace.
    const bool tens = problem.step > 1;
    // Tens keep the grid they had in the question, while single pictures change to the grid for
    // the correct answer. The scale is the same for both.
    const Pictures::Spread spread{m_correctSpriteButtonParent.Get(), tens ? m_tenSpriteButtonColumn : m_correctSpriteButtonColumn,
                                  tens ? m_tenSpriteButtonLayoutSpacing : m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale};
    const Pictures::FormulaTexts formula{m_leftNumberText.Get(), m_minusText.Get(), m_rightNumberText.Get(), m_equalText.Get()};
    // The last argument is the number of pictures left, not the result: 80-30 with a step of 10
    // passes 50 / 10 = 5.
    co_await Pictures::SpreadReadAndCountAsync(this, context->pictures, spread, formula, problem, problem.result / problem.step);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene is told only after the count and the closing effect have finished.
    co_await problem.scene->Answer();
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore7

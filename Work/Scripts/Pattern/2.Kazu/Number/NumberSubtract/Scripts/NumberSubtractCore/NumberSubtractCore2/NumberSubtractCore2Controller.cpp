/*
 * Sets up a subtraction on a number line with a handwritten answer. The shorter SetupAsync
 * overloads only find the numbers and the line's ends; the last one checks them, fills the screen
 * and gives the writing canvas a callback. That callback, OnPlayCorrectAsync, shows the answer and
 * plays the hops along the line, working from a shared context because setup is over by then.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore2/NumberSubtractCore2Controller.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractCore::NumberSubtractCore2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractCore2Controller, NumberSubtractCore2Controller);

namespace {
constexpr float kHopInterval = 0.25f;
}  // namespace

Platform::Task<> NumberSubtractCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    // The ends of the line depend on both the row and the problem drawn, so the problem has to be
    // picked first.
    const NumberSubtractRowPicker::Bounds bounds = NumberSubtractRowPicker::LineBounds(setupData.Row(), problem);
    co_await SetupAsync(setupData, problem, bounds.min, bounds.max);
}

Platform::Task<> NumberSubtractCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster,
                                                           int minNumber, int maxNumber) {
    // Not a coroutine: the numbers are read out and passed by value, so patternMaster is not
    // touched once the task is returned.
    return SetupAsync(setupData, patternMaster.LeftNumber(), patternMaster.RightNumber(), patternMaster.ResultNumber(), minNumber, maxNumber);
}

Platform::Task<> NumberSubtractCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int resultNumber,
                                                           int minNumber, int maxNumber) {
    // Copy: the canvas reads the setup data after the caller's frame may be gone.
    const WorkMixPatternSetupData data = setupData;
    // The left numeral is marked and the hops end on the result's numeral, so both must be on the line.
    auto onLine = [&](int n) { return minNumber <= n && n <= maxNumber; };
    // The right number is not checked, since it is a distance and not a label: 12-5=7 fits a line
    // from 7 to 12 although 5 is not on it. On a line from 0 to 10 the same problem throws,
    // because 12 is missing.
    if (!onLine(leftNumber) || !onLine(resultNumber))
        throw Platform::InvalidOperationException("the number line from " + std::to_string(minNumber) + " to " + std::to_string(maxNumber) +
                                                  " cannot show " + std::to_string(leftNumber) + "-" + std::to_string(rightNumber) + "=" +
                                                  std::to_string(resultNumber));
    // The callback shares ownership of this, so the numbers and flags are still there when the
    // answer is written.
    auto context = std::make_shared<AnswerContext>();
    context->rightNumber = rightNumber;
    context->resultNumber = resultNumber;
    context->workMixScene = data.WorkMixScene();
    // Both switches are read now, so the callback does not have to go back to the row.
    context->slotHops = data.Row().Bool("slot_hops");
    context->formulaHops = data.Row().Bool("formula_hops");

    CountingChoice::ShowNumber(m_leftNumberText.Get(), leftNumber);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), rightNumber);
    m_numberLine->Setup(minNumber, maxNumber, 1);
    // Only the left numeral is marked at setup. The result's is marked after a right answer, so
    // the line does not give it away.
    m_numberLine->HighlightLeftNumberText(leftNumber);

    NumberSubtractRowPicker::SetNumbersTitle(data, leftNumber, rightNumber);

    // The context is held by shared pointer but the component only by this, so the component must
    // still exist when the callback runs.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, resultNumber, std::move(onPlayCorrect));
}

Platform::Task<> NumberSubtractCore2Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    // Kept because the same component hops again once the line has finished.
    Platform::Component* question =
        NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->workMixScene, m_questionText.Get(), context->resultNumber);
    // Without slot_hops the written answer appears still, and its only hop is the one after the
    // line.
    if (context->slotHops) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    // The formula's tween is optional; when it is unset, formula_hops has no effect.
    if (context->formulaHops && m_tweenSpriteCorrect) m_tweenSpriteCorrect->PlayAnswer(true);
    m_numberLine->HighlightResultNumberText(context->resultNumber);
    co_await CountingChoice::CorrectDelayAsync(this);
    // For 9-3=6 the line gets 3 and 6. It is awaited, so the answer's closing hop does not start
    // over the moving line.
    co_await m_numberLine->PlayAsync(context->rightNumber, context->resultNumber, kHopInterval);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberSubtractCore::NumberSubtractCore2

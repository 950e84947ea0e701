/*
 * Sets up a subtraction whose result is typed on a keypad, and plays it back on a number line.
 * Setup checks the problem, fills the texts and the line, and gives the keypad the expected number
 * with a handler. Each entered number reaches AnswerAsync, which packs the line's highlight and
 * hops into callbacks and leaves the judging to NumberSubtractLineAnswer. A small shared context
 * carries the numbers and the scene from setup to the answers.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore5/NumberSubtractTwoDigitCore5Controller.h"
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore5Controller, NumberSubtractTwoDigitCore5Controller);

namespace {
constexpr float kHopInterval = 0.25f;
}  // namespace

// Holds copies of the numbers, because the problem passed to setup may be gone when a number is
// typed; in the entry above the fuller setup it is a local of the coroutine.
struct NumberSubtractTwoDigitCore5Controller::Context {
    int rightNumber = 0;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractTwoDigitCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    const auto bounds = NumberSubtractRowPicker::LineBounds(setupData.Row(), problem);
    co_await SetupAsync(setupData, problem, bounds.min, bounds.max);
}

Platform::Task<> NumberSubtractTwoDigitCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                   const WorkNumberSubtract1PatternMaster& patternMaster, int minNumber, int maxNumber) {
    // Comes first so that a problem outside the line throws before any text, line or keypad
    // changes.
    NumberSubtractRowPicker::CheckOnLine(setupData.Row(), patternMaster, minNumber, maxNumber);
    auto context = std::make_shared<Context>();
    context->rightNumber = patternMaster.RightNumber();
    context->correctNumber = patternMaster.ResultNumber();
    context->scene = setupData.WorkMixScene();

    CountingChoice::ShowNumber(m_leftNumberText.Get(), patternMaster.LeftNumber());
    CountingChoice::ShowNumber(m_rightNumberText.Get(), patternMaster.RightNumber());
    m_numberLine->Setup(minNumber, maxNumber, 1);
    // Needs the line's numerals, so it follows Setup.
    m_numberLine->HighlightLeftNumberText(patternMaster);
    m_resultNumber->Setup(context->correctNumber);
    // The handler returns the answer's task instead of detaching it, so the keypad receives it.
    // Capturing the context keeps the numbers alive between entries.
    m_numberKeypad->SetupAsyncEnd(context->correctNumber, [this, context](int number) { return AnswerAsync(context, number); });
    NumberSubtractRowPicker::SetNumbersTitle(setupData, patternMaster.LeftNumber(), patternMaster.RightNumber());
    co_return;
}

Platform::Task<> NumberSubtractTwoDigitCore5Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    // Lives in the coroutine frame, so it covers the judging and the whole playback.
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore5.Answer");
    NumberLineSubtractLessThan* line = m_numberLine.Get();
    const int right = context->rightNumber;
    const int result = context->correctNumber;
    // The callbacks copy the line pointer and the two numbers, so they don't depend on this
    // coroutine's locals. For 34-10 the highlight gets 24, and the hops get 10 as the amount and
    // 24 as the result.
    NumberSubtractLineAnswer::Show show{this, [line, result] { line->HighlightResultNumberText(result); },
                                        [line, right, result] { return line->PlayAsync(right, result, kHopInterval); }, nullptr};
    co_await NumberSubtractLineAnswer::KeypadAnswerAsync(context->scene, m_numberKeypad.Get(), m_resultNumber.Get(), number, result, std::move(show));
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore5

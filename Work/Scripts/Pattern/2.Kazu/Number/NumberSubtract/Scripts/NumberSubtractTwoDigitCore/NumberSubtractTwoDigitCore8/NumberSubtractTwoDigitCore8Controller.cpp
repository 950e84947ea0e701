/*
 * Builds a number-line subtraction screen and runs the answer to a tapped choice. The two public
 * setups, one reading the work row and one given a finished problem, each reduce their input to an
 * Ask. The private setup checks that Ask against the line, draws the texts, line and buttons, and
 * puts what a later tap needs into a Context shared by the button handlers. A tap then reaches
 * AnswerAsync, which leaves judging and feedback to NumberSubtractLineAnswer and supplies the hops
 * as a callback.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore8/NumberSubtractTwoDigitCore8Controller.h"
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore8 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore8Controller, NumberSubtractTwoDigitCore8Controller);

namespace {
constexpr float kHopInterval = 0.25f;
// Distance from left back to the first number of the line, so the line shows ten numbers: 4 to 13
// for a left of 13.
constexpr int kLineLength = 9;
}  // namespace

// left - smaller = answer; the line shows left and smaller, the hops run from one to the other.
struct NumberSubtractTwoDigitCore8Controller::Ask {
    int left = 0;
    int smaller = 0;
    int answer = 0;
    int minNumber = 0;
    int maxNumber = 0;
    std::vector<int> choiceNumbers;
    // This default stands when the problem is passed in; the setup from the work row overwrites it
    // with the row's value.
    float hopInterval = kHopInterval;
};

// What a tap needs once setup has ended, copied out of the Ask. The scene is a plain pointer that
// is not owned here.
struct NumberSubtractTwoDigitCore8Controller::Context {
    int correctNumber = 0;
    std::vector<int> choiceNumbers;
    float hopInterval = kHopInterval;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractTwoDigitCore8Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    // Read as the line shows it: left - answer = the number the hops land on.
    const WorkNumberSubtract1PatternMaster shown = NumberSubtractRowPicker::LineProblem(row, problem);
    Ask ask;
    // For 13 - 5 = 8 with the subtrahend on the line, shown reads 13 - 8 = 5: the hops land on 5
    // and the answer is 8. With the result on the line it reads 13 - 5 = 8, and the answer is 5.
    ask.left = shown.LeftNumber();
    ask.smaller = shown.ResultNumber();
    ask.answer = shown.RightNumber();
    const auto bounds = NumberSubtractRowPicker::LineBounds(row, problem);
    ask.minNumber = bounds.min;
    ask.maxNumber = bounds.max;
    ask.choiceNumbers = NumberSubtractRowPicker::ChoiceNumbers(row, ask.answer);
    ask.hopInterval = row.Float("hop_interval");
    co_await SetupAsync(setupData, ask);
}

Platform::Task<> NumberSubtractTwoDigitCore8Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                   const WorkNumberSubtract1PatternMaster& patternMaster) {
    Ask ask;
    ask.left = patternMaster.LeftNumber();
    ask.smaller = patternMaster.RightNumber();
    ask.answer = patternMaster.ResultNumber();
    // A result above 9 puts the subtrahend off this line: 13 - 2 = 11 would need a 2, but the line
    // starts at 4.
    ask.minNumber = ask.left - kLineLength;
    ask.maxNumber = ask.left;
    // The bounds 10 and 0 are exclusive for wrong choices, so an answer of 8 gets two of 6, 7 and
    // 9.
    ask.choiceNumbers = ChoiceNumbersCreator::Create(ask.answer, 5, 10, 3, 0);
    return SetupAsync(setupData, ask);
}

Platform::Task<> NumberSubtractTwoDigitCore8Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const Ask& ask) {
    // The line must show left and the smaller number: the problem read as left - answer = smaller.
    NumberSubtractRowPicker::CheckOnLine(setupData.Row(), WorkNumberSubtract1PatternMaster(ask.left, ask.answer, ask.smaller), ask.minNumber,
                                         ask.maxNumber);
    auto context = std::make_shared<Context>();
    context->correctNumber = ask.answer;
    context->choiceNumbers = ask.choiceNumbers;
    context->hopInterval = ask.hopInterval;
    context->scene = setupData.WorkMixScene();

    CountingChoice::ShowNumber(m_rightNumberText.Get(), ask.smaller);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), ask.left);
    m_numberLine->Setup(ask.minNumber, ask.maxNumber, ask.left, ask.smaller, ask.answer, 1);
    m_buttons = CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(context->choiceNumbers.size()), m_layoutSpacing);
    // One button was cloned for each choice, so the index a handler receives also finds its number
    // in choiceNumbers. Each handler holds the context by shared pointer, which keeps it alive
    // after setup returns.
    NumberAdditionSharedSteps::SetupChoiceButtons(m_buttons, context->choiceNumbers,
                                                  [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    NumberSubtractRowPicker::SetNumbersTitle(setupData, ask.left, ask.smaller);
    co_return;
}

Platform::Task<> NumberSubtractTwoDigitCore8Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Held in the coroutine's frame across the await below, so it lasts until the whole answer has
    // played.
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore8.Answer");
    NumberLineSubtractSmall* line = m_numberLine.Get();
    const float interval = context->hopInterval;
    // The hops are passed as a function and start when the shared answer steps call it, not while
    // the screen is being put together.
    NumberSubtractLineAnswer::Screen screen{this, context->scene, m_questionText.Get(), nullptr, {}, [line, interval] { return line->PlayAsync(interval); },
                                            true};
    co_await NumberSubtractLineAnswer::AnswerAsync(screen, context->choiceNumbers[static_cast<size_t>(index)], context->correctNumber, button);
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore8

/*
 * Runs a choice exercise on a number line: the child picks the sum of two numbers from a set of
 * buttons. Setup draws the two numbers and the line, then makes one handler that receives the
 * tapped button and its index into the choices kept in a shared Context. AnswerAsync turns that
 * index back into a number and compares it with the sum. A wrong tap counts as a miss and leaves
 * the buttons for another try, while the right one fills in the question, plays the line and
 * reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore27/NumberAdditionCore27Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionLineStart.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionNumberLineTitle.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore27 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore27Controller, NumberAdditionCore27Controller);

// State of one problem, shared by the button handler and the answers it starts. It does not refer
// back to the buttons, so the handler can own it without a cycle.
struct NumberAdditionCore27Controller::Context {
    std::vector<int> choiceNumbers;
    // The sum taps are judged by, computed as left plus right, while totalNumber is the record's
    // own total and is what the line is given. The two have to agree, or the line would show
    // another result than the accepted button.
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int totalNumber = 0;
    float interval = 0;
};

Platform::Task<> NumberAdditionCore27Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const int step = row.Int("step");
    NumberAdditionLineStart::CheckTask(setupData, true, step, m_numberLine->Count());
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    const int start = NumberAdditionLineStart::Of(row, problem, true);
    NumberAdditionLineStart::Check(setupData, problem, start, step, m_numberLine->Count());
    // The choice list is a temporary that lasts until this await is over; the setup below copies
    // it into the context for later taps.
    co_await SetupAsync(setupData, problem, ChoiceNumbers(row, problem), start, step, row.Float("hop_seconds"));
}

// Only "round_tens" is tested for, so any other "choices" value takes the second way. Both are
// built around the record's total; "choices_below" and "choice_count" are read only in the second,
// "step" only in the first.
std::vector<int> NumberAdditionCore27Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    if (row.Is("choices", "round_tens")) return NumberAdditionRoundNumber::ChoiceNumbers(problem.TotalNumber(), row.Int("step"));
    return ChoiceNumbersCreator::Create(problem.TotalNumber(), 5, row.Int("choices_below"), row.Int("choice_count"), 0);
}

// For callers that bring their own choices. The list must contain left plus right, or no button
// could be the correct one: for 3 and 4 it needs a 7.
Platform::Task<> NumberAdditionCore27Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            const std::vector<int>& choiceNumbers, int startNumber, int addNumber, float interval) {
    auto context = std::make_shared<Context>();
    // Copied because taps arrive after setup has finished, when the caller's list may be gone. The
    // order must stay that of the buttons, since a tap is looked up by index.
    context->choiceNumbers = choiceNumbers;
    context->correctNumber = patternMaster.LeftNumber() + patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    context->interval = interval;

    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), patternMaster.LeftNumber());
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), patternMaster.RightNumber());
    m_numberLine->SetStartNumber(startNumber, addNumber);
    m_numberLine->SetLeftNumber(patternMaster.LeftNumber(), CommonSpriteColorType::BLACK);

    // The handler returns the answer's task to the code that calls it instead of starting it
    // detached. It captures the context by shared_ptr, which keeps the problem's state alive after
    // setup returns; no member holds it.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), choiceNumbers, CloneExtensionMethods::kNoColumnLimit, m_layoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    NumberAdditionNumberLineTitle::Set(setupData, NumberAdditionNumberLineTitle::Kind::ChooseBigger, patternMaster.LeftNumber(),
                                       patternMaster.RightNumber());
    co_return;
}

// The context comes by value, so it outlasts the waits below whatever happens to the handler that
// passed it.
Platform::Task<> NumberAdditionCore27Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Held until the coroutine ends, so it covers the waits of the closing sequence as well.
    auto block = TapBlocker::Block("NumberAdditionCore27.Answer");
    // The index is used unchecked and must be a position in the list given to setup: with choices
    // 6, 7, 9, index 1 means 7.
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    // The tapped number is spoken whether it is right or wrong.
    VoiceUtils::Play(this, number, context->scene);
    const bool isCorrect = number == context->correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(question, isCorrect);
    // The question text is not changed on a miss, so the answer is not given away. Returning ends
    // the tap block, and the child can choose again.
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The text is written before it scales in from nothing, so the number that grows is already
    // the sum.
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), context->correctNumber);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    // Given to the line ahead of PlayAsync, which runs only after the first delay.
    m_numberLine->SetTotalNumber(context->totalNumber);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_numberLine->PlayAsync(context->interval);
    // The question is played a second time once the line has finished, tying the end of the count
    // to the sum.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore27

/*
 * Builds a choose-the-difference task on a number line and plays out the tapped answer. The row
 * overload picks the problem, checks that it fits the line and works out the choices, then hands
 * everything to the longer overload, which fills the texts, the line and the buttons. A tapped
 * button later calls AnswerAsync with its index, and a right tap runs through the line animation
 * to the scene's Answer. Setup and taps share one Context, kept alive by the button callback after
 * setup has ended.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore34/NumberAdditionCore34Controller.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition2.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionLineStart.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionScreenPlace.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore34 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore34Controller, NumberAdditionCore34Controller);

// What a tap needs once setup has returned. The button callback and a running AnswerAsync hold it
// by shared_ptr; the scene is a plain pointer that this struct does not own.
struct NumberAdditionCore34Controller::Context {
    std::vector<int> choiceNumbers;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberAdditionCore34Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A local of this coroutine, so it stays alive for the awaited overload, which takes it by
    // reference.
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    const WorkRow& row = setupData.Row();
    NumberAdditionScreenPlace::Place(GetNode(), row);
    const int count = static_cast<int>(m_numberLine->NumberTexts().size());
    // The task is checked before a start is worked out for this problem; the second check then
    // tests that start. Both take the same step of 1 and the count of numerals on the line, so a
    // change to either value belongs in both calls.
    NumberAdditionLineStart::CheckTask(setupData, false, 1, count);
    const int start = NumberAdditionLineStart::Of(row, problem, false);
    NumberAdditionLineStart::Check(setupData, problem, start, 1, count);
    co_await SetupAsync(setupData, problem, ChoiceNumbers(row, problem), start);
}

// Static and built from its arguments alone, so the choices for a row can be had without a
// controller or a scene.
std::vector<int> NumberAdditionCore34Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    return ChoiceNumbersCreator::Create(problem.RightNumber(), 5, row.Int("choices_below"), 3, 0);
}

Platform::Task<> NumberAdditionCore34Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            const std::vector<int>& choiceNumbers, int startNumber) {
    auto context = std::make_shared<Context>();
    // Copied because taps arrive after setup is over. AnswerAsync looks up the tapped index in
    // this list, so it must keep the order the buttons are made from.
    context->choiceNumbers = choiceNumbers;
    // The answer is the difference, not the total: for a total of 8 and a left number of 5 the
    // right number 3 is correct.
    context->correctNumber = patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();

    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), patternMaster.TotalNumber());
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), patternMaster.LeftNumber());
    m_numberLine->Setup(startNumber, patternMaster.LeftNumber(), patternMaster.TotalNumber());

    // The callback holds the context by value, which is what keeps it alive between taps. The
    // buttons replace those listed by an earlier setup.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), choiceNumbers, CloneExtensionMethods::kNoColumnLimit, m_layoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    WorkKindTitle::Set(setupData, "NumberAdditionCore34", {{"total", std::to_string(patternMaster.TotalNumber()), VoiceUtils::GetVoiceFileName(patternMaster.TotalNumber())},
                                                     {"left", std::to_string(patternMaster.LeftNumber()), VoiceUtils::GetVoiceFileName(patternMaster.LeftNumber())}});
    // Nothing above is awaited; this statement is what makes the function a coroutine and so lets
    // it return a Task.
    co_return;
}

// Takes the context by value so that it lasts through the awaits below, even if the buttons and
// their callbacks are replaced meanwhile.
Platform::Task<> NumberAdditionCore34Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Lives in the coroutine frame, so it spans the awaits below and ends on both the early return
    // and the normal end.
    auto block = TapBlocker::Block("NumberAdditionCore34.Answer");
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    Platform::Component* question = m_questionText->AsComponent();
    // A wrong choice leaves here: the question text is not filled in and the scene's Answer is not
    // called.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, number, context->correctNumber, button, {}, question)) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Ends a judging animation on the question before its text changes and the scale animation
    // starts on the same component.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(question);
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), number);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    m_tweenSpriteCorrect->PlayAnswer(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The line plays to its end before the question gets its correct mark, so the child sees the
    // steps counted first.
    co_await m_numberLine->PlayAsync();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene is told of the answer after the animations and both pauses are
    // over.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore34

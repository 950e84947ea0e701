/*
 * Runs a subtraction sentence whose result is typed on a keypad instead of chosen from buttons.
 * Setup shows the minuend in tens and ones, writes the two numbers and then hands the keypad the
 * expected result and a callback. AnswerAsync judges the typed number with the pictures, the
 * keypad and the result field as feedback targets. On a right answer it colours the result, reads
 * the sentence, takes the pictures away with a count and closes the sentence.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/NumberSubtractUpToHundred9/NumberSubtractUpToHundred9Controller.h"
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred9 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToHundred9Controller, NumberSubtractUpToHundred9Controller);


Platform::Task<> NumberSubtractUpToHundred9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The local keeps the row alive for the whole co_await, which matters because the overload
    // takes it by reference.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberSubtractUpToHundred9Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row) {
    // A copy, since setupData is a reference and the title is set after a suspension.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->problem = TensAndOnes::Of(row);
    // An alias into the Context: it stays valid as long as this coroutine or the keypad's callback
    // holds a share.
    const TensAndOnes::Problem& problem = context->problem;
    const TensAndOnes::Layout layout{m_tenSpriteButtonSource.Get(),  m_oneSpriteButtonSource.Get(),  m_leftTenSpriteButtonParent.Get(),
                                     m_leftOneSpriteButtonParent.Get(), m_tenSpriteButtonColumn,     m_oneSpriteButtonColumn,
                                     m_tenSpriteButtonLayoutSpacing,    m_oneSpriteButtonLayoutSpacing};
    context->groups = co_await TensAndOnes::ShowMinuendAsync(this, data, layout, problem.left);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.right);
    // The result field is prepared with the expected result before the keypad can deliver a
    // number, so AnswerAsync finds it ready.
    m_resultNumber->Setup(problem.result);
    // Wired up after the pictures exist, because the callback reads context->groups. It holds the
    // Context by value and so keeps it alive between entries.
    m_numberKeypad->SetupAsyncEnd(problem.result, [this, context](int number) { return AnswerAsync(context, number); });
    NumberSubtractRowPicker::SetNumbersTitle(data, problem.left, problem.right);
}

// Gets the typed number itself, so there is no index to look up as in the versions with choice
// buttons.
Platform::Task<> NumberSubtractUpToHundred9Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    const TensAndOnes::Problem& problem = context->problem;
    // Collects the components the judge gives feedback on: tens, ones, keypad and result field.
    // For 47 that is 4 + 7 + 2 = 13 entries. An empty group simply adds none.
    std::vector<const Platform::Component*> feedback(context->groups.tens.begin(), context->groups.tens.end());
    feedback.insert(feedback.end(), context->groups.ones.begin(), context->groups.ones.end());
    feedback.push_back(m_numberKeypad.Get());
    feedback.push_back(m_resultNumber.Get());
    // The judging is itself awaited, and feedback is a local of this coroutine, so the list lives
    // until the verdict is in. A false verdict leaves the colour and the pictures as they are.
    if (!co_await NumberKeypadJudge::JudgeAsync(scene, *m_numberKeypad, number, problem.result, feedback)) co_return;

    // Placed after the verdict, so red marks a result that has been accepted.
    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    co_await CountingChoice::CorrectDelayAsync(this);
    const NumberSubtractRemainTakeAway::Sentence sentence{m_leftNumberText.Get(), m_karaText.Get(), m_rightNumberText.Get(), m_torutoText.Get(),
                                                          WorkTexts::Shipped("take_away.from").voice, WorkTexts::Shipped("take_away.take").voice};
    co_await NumberSubtractRemainTakeAway::ReadSentenceAsync(sentence, problem.left, problem.right);
    // Works on the same groups that setup filled: for 47 - 5 it removes five ones and counts 4
    // tens and 2 ones.
    co_await TensAndOnes::TakeAwayAndCountAsync(this, scene, context->groups, problem);
    // Takes the result field where the button version passes its question text; the scene is
    // handed over as the final step.
    co_await TensAndOnes::CloseSentenceAsync(this, scene, m_resultNumber.Get(), m_remainText->AsComponent());
}

}  // namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred9

/*
 * Asks a subtraction beside a number line and, when the typed result is right, plays the line
 * before telling the scene. Setup takes the numbers from the problem but the line's range, step
 * and hop time from the table row, and leaves in a shared Context what the answer needs later.
 * AnswerAsync judges the number, colours the result, marks it on the line, waits for the playback
 * and then reports.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRoundNumber/NumberSubtractRoundNumber5/NumberSubtractRoundNumber5Controller.h"
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractRoundNumber::NumberSubtractRoundNumber5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractRoundNumber5Controller, NumberSubtractRoundNumber5Controller);

// The left number is not kept, because the line is given the whole problem at setup and the
// playback takes only the other two numbers. The hop time is stored because AnswerAsync has no
// access to the row.
struct NumberSubtractRoundNumber5Controller::Context {
    int rightNumber = 0;
    int correctNumber = 0;
    float hopSeconds = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractRoundNumber5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A local copy that outlives the awaited call below, which takes it by reference.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberSubtractRoundNumber5Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& problem) {
    const WorkRow& row = setupData.Row();
    auto context = std::make_shared<Context>();
    context->rightNumber = problem.RightNumber();
    context->correctNumber = problem.ResultNumber();
    context->hopSeconds = row.Float("hop_seconds");
    context->scene = setupData.WorkMixScene();
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), problem.LeftNumber());
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), problem.RightNumber());
    // The range and step are set before the highlight call, which then works on a line that
    // already knows them.
    m_numberLine->Setup(row.Int("line_start"), row.Int("line_end"), NumberSubtractRowPicker::Step(row));
    m_numberLine->HighlightLeftNumberText(problem);
    m_resultNumber->Setup(context->correctNumber);
    // Sharing the context lets it outlive this coroutine, while the bare controller pointer
    // requires the controller to exist at every callback.
    m_numberKeypad->SetupAsyncEnd(context->correctNumber, [this, context](int number) { return AnswerAsync(context, number); });
    // The title receives the operands only: for 80 − 50 it gets 80 and 50, not the 30 being asked
    // for.
    NumberSubtractRowPicker::SetNumbersTitle(setupData, problem.LeftNumber(), problem.RightNumber());
    co_return;
}

Platform::Task<> NumberSubtractRoundNumber5Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    // Lives in the coroutine frame through every wait below and is released on whichever exit is
    // taken, the early one included.
    auto block = TapBlocker::Block("NumberSubtractRoundNumber5.Answer");
    const std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    // Everything that would give the result away, the red colour and the mark on the line, stays
    // below this check.
    if (!co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->correctNumber, feedback)) co_return;
    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    m_numberLine->HighlightResultNumberText(context->correctNumber);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // For 80 − 50 = 30 the line gets 50 and 30 here. The call is awaited, so the result's own
    // tween starts only after the line has finished.
    co_await m_numberLine->PlayAsync(context->rightNumber, context->correctNumber, context->hopSeconds);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_resultNumber.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractRoundNumber::NumberSubtractRoundNumber5

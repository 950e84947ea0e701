/*
 * Puts the tens and ones counts into a sentence and judges the number typed for it. SetupAsync
 * draws the problem, fills the text and gives the keypad a callback with the shared Context;
 * AnswerAsync leaves at a miss and otherwise marks the result and tells the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/NumberTwoDigit2/NumberTwoDigit2Controller.h"
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"

namespace MyProject::NumberTwoDigit::NumberTwoDigit2 {

PLATFORM_REGISTER_COMPONENT(NumberTwoDigit2Controller, NumberTwoDigit2Controller);

// Shared with the keypad callback, so the expected number survives the end of SetupAsync.
struct NumberTwoDigit2Controller::Context {
    IWorkMixScene* scene = nullptr;
    int number = 0;
};

Platform::Task<> NumberTwoDigit2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const Problem problem = Choose(setupData, DIGIT_RULE);
    context->number = problem.Number();
    // The arguments are the bare digits in tens, ones order: 47 passes 4 and 7, not 40 and 7.
    m_messageText->SetText(Sorvel::CompositeFormat::Format(m_format, {problem.tens, problem.ones}));
    m_resultNumber->Setup(context->number);
    m_numberKeypad->SetupAsyncEnd(context->number, [this, context](int number) { return AnswerAsync(context, number); });
    setupData.SetRowTitle({});
    co_return;
}

// Owning the context by value keeps it valid across the awaits, and the local tap block covers the
// pause before the scene is told.
Platform::Task<> NumberTwoDigit2Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = TapBlocker::Block("NumberTwoDigit2.Answer");
    const std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    // A miss ends here and releases the block, leaving the task open for another number.
    if (!co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->number, feedback)) co_return;
    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberTwoDigit::NumberTwoDigit2

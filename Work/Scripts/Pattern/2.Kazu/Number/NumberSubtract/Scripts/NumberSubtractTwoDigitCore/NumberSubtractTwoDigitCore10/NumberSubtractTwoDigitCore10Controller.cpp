/*
 * Shows a subtraction with a keypad and, once the right number is keyed in, reads the formula and
 * ends the task. Setup puts the problem in a shared Context and gives the keypad a callback that
 * holds it; each entry then runs AnswerAsync. There the judge decides first, and the reading, the
 * spoken answer and the scene's Answer follow one after another.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore10/NumberSubtractTwoDigitCore10Controller.h"
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore10 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore10Controller, NumberSubtractTwoDigitCore10Controller);

// Shared between the keypad's callback and a running AnswerAsync, so the problem stays alive after
// SetupAsync has returned.
struct NumberSubtractTwoDigitCore10Controller::Context {
    Pictures::Problem problem;
};

Platform::Task<> NumberSubtractTwoDigitCore10Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, row);
}

Platform::Task<> NumberSubtractTwoDigitCore10Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row) {
    auto context = std::make_shared<Context>();
    context->problem = Pictures::Read(setupData, row);
    // A reference into the context, not a copy; it holds as long as the context does.
    const Pictures::Problem& problem = context->problem;
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.right);
    m_resultNumber->Setup(problem.result);
    // The callback owns a share of the context but only a bare pointer to this controller, so it
    // must not be called once the controller is gone.
    m_numberKeypad->SetupAsyncEnd(problem.result, [this, context](int number) { return AnswerAsync(context, number); });
    Pictures::SetNumbersTitle(setupData, "NumberSubtractTwoDigitCore10", problem);
    co_return;
}

Platform::Task<> NumberSubtractTwoDigitCore10Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    // Lives until the coroutine ends, so it spans the judging, the reading and both delays, and
    // goes away on the early return too.
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore10.Answer");
    const Pictures::Problem& problem = context->problem;
    const std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    // A false verdict stops here: no red digits, no formula, and the scene is not told Answer.
    if (!co_await NumberKeypadJudge::JudgeAsync(*problem.scene, *m_numberKeypad, number, problem.result, feedback)) co_return;
    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    const Pictures::FormulaTexts formula{m_leftNumberText.Get(), m_minusText.Get(), m_rightNumberText.Get(), m_equalText.Get()};
    co_await Pictures::ReadFormulaAsync(formula, problem);
    // Spoken without being awaited; the delay two lines on leaves it time before the scene goes
    // on.
    VoiceUtils::Play(this, number, problem.scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_resultNumber.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene hears of the answer only after the reading and the final delay.
    co_await problem.scene->Answer();
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore10

/*
 * Runs a three-term subtraction answered on a keypad. Setup draws a problem, shows its terms and
 * stores them with the result in a shared Context that the keypad's callback holds. AnswerAsync
 * judges a typed number against that result and, if it is accepted, plays the whole formula, then
 * the answer, and reports to the scene last.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew1/NumberSubtractThreeNew1Controller.h"
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractThreeNew1Controller, NumberSubtractThreeNew1Controller);

// The order is that of the formula on screen, first − second − third =, and it must be kept,
// because both the display of the terms and the read-out take the texts by position.
Screen::FormulaTexts NumberSubtractThreeNew1Controller::Formula() const {
    return {m_firstNumberText.Get(), m_minusText1.Get(), m_secondNumberText.Get(), m_minusText2.Get(), m_thirdNumberText.Get(), m_equalText.Get()};
}

Platform::Task<> NumberSubtractThreeNew1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The keypad cannot type a lone 0, so no problem leaving nothing is drawn.
    co_await SetupAsync(setupData, Pick(setupData, MAX_RESULT, 1));
}

// Copies the result and the terms before it ends, so later answers do not depend on the problem
// row.
Platform::Task<> NumberSubtractThreeNew1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->correctNumber = problem.ResultNumber();
    context->terms = Screen::Terms(problem);
    NumberAdditionThree::Screen::ShowAddends(Formula(), context->terms);
    m_resultNumber->Setup(context->correctNumber);
    // The context is shared with the callback and so lives as long as the keypad keeps the lambda;
    // the controller is captured without ownership and has to outlive it.
    m_numberKeypad->SetupAsyncEnd(context->correctNumber, [this, context](int number) { return AnswerAsync(context, number); });
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberSubtractThreeNew1Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    // Stays in force through all the waits and ends with the coroutine, also when the number is
    // rejected.
    auto block = TapBlocker::Block("NumberSubtractThreeNew1.Answer");
    const std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    // For 9 − 3 − 2 the typed number is compared with 4; on a false verdict nothing below runs.
    if (!co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->correctNumber, feedback)) co_return;
    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited to its end, so the spoken answer cannot overlap the formula.
    co_await Screen::ReadFormulaAsync(Formula(), context->terms);
    // Started without waiting, so that the voice and the tween on the result run together during
    // the delay that follows.
    VoiceUtils::Play(this, number, context->scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_resultNumber.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew1

/*
 * Shows a two-operand subtraction, takes the difference from a keypad and, once it is right, reads
 * the formula out part by part. The one-argument setup picks a problem and hands it to the
 * two-argument one, which copies the numbers into a shared Context and binds that Context to the
 * keypad's callback. Each typed number then goes through AnswerAsync: a rejected one ends the call
 * early, an accepted one runs the read-out and finally tells the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRoundNumber/NumberSubtractRoundNumber10/NumberSubtractRoundNumber10Controller.h"
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractRoundNumber::NumberSubtractRoundNumber10 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractRoundNumber10Controller, NumberSubtractRoundNumber10Controller);

// Numbers are copied out of the problem because the keypad calls back after setup has finished,
// when the picked problem no longer exists. The scene is a plain pointer that the context does not
// own.
struct NumberSubtractRoundNumber10Controller::Context {
    int leftNumber = 0;
    int rightNumber = 0;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractRoundNumber10Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Held by value in this coroutine's frame, so the reference passed on stays valid until the
    // awaited inner setup completes.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberSubtractRoundNumber10Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& problem) {
    auto context = std::make_shared<Context>();
    context->leftNumber = problem.LeftNumber();
    context->rightNumber = problem.RightNumber();
    context->correctNumber = problem.ResultNumber();
    context->scene = setupData.WorkMixScene();
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), context->rightNumber);
    m_resultNumber->Setup(context->correctNumber);
    // The lambda shares ownership of the context, which keeps it alive after this coroutine ends.
    // The controller itself is captured as a bare pointer and must still exist whenever the keypad
    // calls back.
    m_numberKeypad->SetupAsyncEnd(context->correctNumber, [this, context](int number) { return AnswerAsync(context, number); });
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberSubtractRoundNumber10Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = TapBlocker::Block("NumberSubtractRoundNumber10.Answer");
    const std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    // For 70 − 30 the context holds 40, and the typed number is judged against that. A false
    // verdict returns here, so no read-out runs and the scene gets no Answer.
    if (!co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->correctNumber, feedback)) co_return;
    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Each jump is awaited before the next one starts, which gives the order left number, minus,
    // right number, equals sign. The operands pass their number, the signs a voice from the shared
    // texts.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_minusText->AsComponent(), WorkTexts::Shipped("formula.minus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // Neither the voice nor the tween below is awaited, so both start together; the delay after
    // them is the only wait before the scene is told.
    VoiceUtils::Play(this, number, context->scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_resultNumber.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last so that the scene is told only after the read-out has been played.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractRoundNumber::NumberSubtractRoundNumber10

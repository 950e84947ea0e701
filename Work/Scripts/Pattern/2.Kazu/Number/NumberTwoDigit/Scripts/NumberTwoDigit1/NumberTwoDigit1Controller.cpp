/*
 * Shows a number as two groups of cloned dots and judges what the child types. SetupAsync draws
 * the problem, clones the dots and gives the keypad a callback that holds the shared Context.
 * AnswerAsync runs for a typed number: a miss returns early, while a hit plays the counting
 * effects over the tens, then the ones, and tells the scene last.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/NumberTwoDigit1/NumberTwoDigit1Controller.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"

namespace MyProject::NumberTwoDigit::NumberTwoDigit1 {

PLATFORM_REGISTER_COMPONENT(NumberTwoDigit1Controller, NumberTwoDigit1Controller);

// Held by shared_ptr in the keypad callback and in a running answer, so it outlives SetupAsync.
// The dot pointers do not own the dots.
struct NumberTwoDigit1Controller::Context {
    IWorkMixScene* scene = nullptr;
    int number = 0;
    std::vector<Platform::SpriteRenderer*> tens;
    std::vector<Platform::SpriteRenderer*> ones;
};

namespace {
// Gathers the effects under the dots in dot order, which is the order the counting sequence
// receives them in. An empty group gives an empty list.
CorrectNumberEffectExtensionMethods::Effects EffectsOf(const std::vector<Platform::SpriteRenderer*>& dots) {
    CorrectNumberEffectExtensionMethods::Effects effects;
    for (Platform::SpriteRenderer* dot : dots)
        for (CorrectNumberEffect* effect : dot->GetNode()->GetComponentsInChildren<CorrectNumberEffect>(true)) effects.push_back(effect);
    return effects;
}
}  // namespace

Platform::Task<> NumberTwoDigit1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const Problem problem = Choose(setupData, DIGIT_RULE);
    context->number = problem.Number();
    // The digit is the clone count: 34 asks for three tens dots and four ones dots, and 30 asks
    // for no ones dots.
    context->tens = CloneExtensionMethods::Clone(m_tensPlaceCircle.Get(), problem.tens, m_placeColumn, m_tensPlaceLayoutSpacing);
    context->ones = CloneExtensionMethods::Clone(m_onesPlaceCircle.Get(), problem.ones, m_placeColumn, m_onesPlaceLayoutSpacing);
    // Both groups are made ready at setup, before an answer can start their sequences.
    for (const auto* dots : {&context->tens, &context->ones}) CorrectNumberEffectExtensionMethods::Ready(EffectsOf(*dots));
    m_resultNumber->Setup(context->number);
    m_numberKeypad->SetupAsyncEnd(context->number, [this, context](int number) { return AnswerAsync(context, number); });
    setupData.SetRowTitle({});
    co_return;
}

// The context is taken by value so that it stays alive across the awaits below; the tap block is
// likewise held until the coroutine ends.
Platform::Task<> NumberTwoDigit1Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = TapBlocker::Block("NumberTwoDigit1.Answer");
    // The dots join the keypad and the result number as the components the judge gives its
    // feedback on.
    std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    feedback.insert(feedback.end(), context->tens.begin(), context->tens.end());
    feedback.insert(feedback.end(), context->ones.begin(), context->ones.end());
    // On a miss the return drops the tap block, so the child can type again.
    if (!co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->number, feedback)) co_return;

    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    const CorrectNumberEffectExtensionMethods::Effects tens = EffectsOf(context->tens);
    const CorrectNumberEffectExtensionMethods::Effects ones = EffectsOf(context->ones);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The count rises by 10 for each tens effect, so three of them add up to 30. The groups are
    // awaited in turn, which keeps the ones from starting during the tens.
    CorrectNumberEffectExtensionMethods::SequenceOptions byTens;
    byTens.isForce = true;
    byTens.addNumber = 10;
    co_await CorrectNumberEffectExtensionMethods::PlaySequenceAsync(tens, this, m_tweenJumpSetting, byTens);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // A fresh options object, so the step of 10 does not carry over to the ones.
    CorrectNumberEffectExtensionMethods::SequenceOptions byOnes;
    byOnes.isForce = true;
    co_await CorrectNumberEffectExtensionMethods::PlaySequenceAsync(ones, this, m_tweenJumpSetting, byOnes);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_numberKeypad.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Called last, so the scene is told after the counting and the pauses have finished.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberTwoDigit::NumberTwoDigit1

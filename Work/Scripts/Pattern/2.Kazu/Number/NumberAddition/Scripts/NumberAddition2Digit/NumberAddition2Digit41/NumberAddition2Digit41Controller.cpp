/*
 * Shows an addition formula and takes the total from a keypad. The one-argument setup draws a
 * problem and passes it to the other overload, which fills the texts, gives the result box and
 * keypad the expected total, and registers AnswerAsync as the keypad's callback. What the answer
 * needs later travels in a shared Context, not in members. An accepted total is coloured, the
 * formula is read out from left to right, and the scene is told last.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit41/NumberAddition2Digit41Controller.h"
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAddition2Digit::NumberAddition2Digit41 {

PLATFORM_REGISTER_COMPONENT(NumberAddition2Digit41Controller, NumberAddition2Digit41Controller);

// Shared by the keypad callback and each running AnswerAsync, so it outlives the setup call that
// filled it. The scene is a plain pointer that is not owned here and must stay valid until the
// answer has finished.
struct NumberAddition2Digit41Controller::Context {
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int leftNumber = 0;
    int rightNumber = 0;
    std::string plusVoice;
    std::string equalVoice;
};

Platform::Task<> NumberAddition2Digit41Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupAsync(setupData, NumberAdditionRowPicker::Pick(setupData));
}

Platform::Task<> NumberAddition2Digit41Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                              const WorkNumberAddition1PatternMaster& patternMaster) {
    auto context = std::make_shared<Context>();
    context->correctNumber = patternMaster.TotalNumber();
    context->scene = setupData.WorkMixScene();
    context->leftNumber = patternMaster.LeftNumber();
    context->rightNumber = patternMaster.RightNumber();
    // Copied into strings now, because they are played only after a correct answer, when setupData
    // may no longer exist.
    context->plusVoice = setupData.Row().String("plus_voice");
    context->equalVoice = setupData.Row().String("equal_voice");
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), context->rightNumber);
    m_resultNumber->Setup(context->correctNumber);
    // Capturing the shared_ptr by value keeps the context alive for as long as the callback is
    // held, so a wrong answer can be followed by another try on the same data.
    m_numberKeypad->SetupAsyncEnd(context->correctNumber, [this, context](int number) { return AnswerAsync(context, number); });
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberAddition2Digit41Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    auto block = TapBlocker::Block("NumberAddition2Digit41.Answer");
    const std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    // A rejected number ends here: the result keeps its colour, nothing is read out and the scene
    // gets no Answer call.
    if (!co_await NumberKeypadJudge::JudgeAsync(*context->scene, *m_numberKeypad, number, context->correctNumber, feedback)) co_return;
    SetColorComponentExtensionMethods::SetColor2All(m_resultNumber.Get(), CommonSpriteColorType::RED);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Each jump is awaited before the next starts, so the parts come one at a time: for 23 + 14
    // that is 23, the plus voice, 14, then the equals voice.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_plusText->AsComponent(), context->plusVoice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), context->equalVoice);
    // Play is not awaited, so the result's animation starts alongside the voice; the delay below
    // comes before the scene moves on.
    VoiceUtils::Play(this, number, context->scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_resultNumber.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAddition2Digit::NumberAddition2Digit41

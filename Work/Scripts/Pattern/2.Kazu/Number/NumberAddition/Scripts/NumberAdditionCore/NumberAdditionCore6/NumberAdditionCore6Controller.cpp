/*
 * Lets the child step a count up and down with two buttons until it equals the right addend, with
 * one slot switched on per unit counted. Setup shows the left addend as pictures, makes as many
 * slots as the right addend and wires both buttons to AnswerAsync with +1 or -1. The buttons share
 * one AnswerContext, whose currentNumber drives the label, the voice and the slots. A wrong count
 * ends the press after a short pulse; the right one plays the correct effects, counts pictures and
 * slots together and then reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore6/NumberAdditionCore6Controller.h"
#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore6 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore6Controller, NumberAdditionCore6Controller);

namespace {
// The label grows to 1.25 and returns to 1, each way taking 0.15 s, so a full pulse lasts 0.3 s.
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.15f;
}  // namespace

Platform::Task<> NumberAdditionCore6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Must stay in this frame until the awaited setup ends: the overload takes it by reference and
    // still reads it after the picture load.
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem, NumberAdditionRowPicker::Speed(setupData.Row()));
}

Platform::Task<> NumberAdditionCore6Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                           NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<AnswerContext>();
    // The upper limit is the answer itself, so the count can reach the answer but not pass it. For
    // 4 + 3 it moves within 0 to 3.
    context->maxNumber = patternMaster.RightNumber();
    context->correctNumber = patternMaster.RightNumber();
    context->workMixScene = setupData.WorkMixScene();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this, CountingChoice::PictureSize::SmallWidth);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), patternMaster.LeftNumber());
    context->spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), patternMaster.LeftNumber(), nullptr, m_spriteButtonColumn,
                                                  glm::vec2(m_spriteButtonLayoutSpacing), picture.sprite);
    // With a right addend of 0 the slot list stays empty, and the loops over it do nothing.
    if (patternMaster.RightNumber() > 0)
        context->halfSprites = CloneExtensionMethods::Clone(m_halfSpriteSource.Get(), patternMaster.RightNumber(), m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // Slot k stands for the count k + 1. At setup the count is 0, so each slot starts switched
    // off.
    for (size_t k = 0; k < context->halfSprites.size(); ++k) context->halfSprites[k]->Setup(picture.sprite, context->currentNumber >= static_cast<int>(k) + 1);

    // Each handler holds the context, so the count carries over from press to press. The task is
    // forgotten because a click handler cannot await it.
    m_plusButton->SetOnClick([this, context] { AnswerAsync(context, +1).Forget(); });
    m_minusButton->SetOnClick([this, context] { AnswerAsync(context, -1).Forget(); });
    CountingChoice::ShowNumber(m_rightNumberText.Get(), context->currentNumber);
    if (!context->spriteButtons.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(context->spriteButtons, true);
    if (!context->halfSprites.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(context->halfSprites, false);

    const int total = patternMaster.TotalNumber();
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});
}

Platform::Task<> NumberAdditionCore6Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int step) {
    // Held until the coroutine ends: briefly for a wrong count, and through the whole counting and
    // the scene's Answer for the right one.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    // Minus at 0 stays at 0, yet the number is still spoken and the label pulses. With a right
    // addend of 0 the range is 0 to 0, so the first press of either button is already correct.
    context->currentNumber = std::clamp(context->currentNumber + step, 0, context->maxNumber);
    Platform::TextBase* label = m_rightNumberText.Get();
    CountingChoice::ShowNumber(label, context->currentNumber);
    VoiceUtils::Play(this, context->currentNumber, &scene);
    // Same rule as in setup. At count 2 of 3, slots 0 and 1 are on and slot 2 is off.
    for (size_t k = 0; k < context->halfSprites.size(); ++k) context->halfSprites[k]->Play(static_cast<int>(k) + 1 <= context->currentNumber);

    if (context->currentNumber != context->correctNumber) {
        // Not the answer: no miss and no sound, only the count pulses, and the next press is taken at once.
        Platform::Node* node = label->AsComponent()->GetNode();
        // The last pulse may still be running after a quick press; it is ended first so that two
        // sequences do not scale the same node together.
        m_pulse.Kill(true);
        m_pulse = Platform::Sequence::Create()
                      .Append(Platform::DOScale(node, kPulseScale, kPulseSeconds).SetEase(Platform::Ease::OutCubic))
                      .Append(Platform::DOScale(node, 1.0f, kPulseSeconds).SetEase(Platform::Ease::OutCubic))
                      .SetLink(GetNode());
        co_return;
    }

    // A pulse left over from the previous press must end before the correct effect plays on the
    // same label.
    m_pulse.Kill(true);
    SeTypeExtensionMethods::Play(true);
    for (const auto& tween : m_tweenSpriteCorrects)
        if (TweenSpriteCorrect* t = tween.Get()) t->Play();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(label->AsComponent());
    SetColorComponentExtensionMethods::SetColor2(label->AsComponent(), CommonSpriteColorType::RED);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Pictures first, then slots, so the list follows the sum: 4 + 3 gives 4 pictures and 3 slots,
    // 7 entries. All slots are on by now, as the right count equals their number.
    std::vector<IPlayableNumberSequenceEffect*> counted(context->spriteButtons.begin(), context->spriteButtons.end());
    counted.insert(counted.end(), context->halfSprites.begin(), context->halfSprites.end());
    co_await CountingChoice::CountUpAsync(this, std::move(counted), context->numberEffectSpeedType);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Comes last, so the scene hears of the answer after the counting and its closing delay are
    // done.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore6

/*
 * Runs a task where the left number is fixed and the player changes the number taken away until
 * the difference equals a given result. SetupAsync fills a shared Context and wires the two
 * buttons to its rightNumber; a change of that value goes to OnChange, which refreshes texts and
 * pictures and starts AnswerAsync. AnswerAsync stops early while the shown result misses, and
 * otherwise plays the formula, counts the pictures left and reports to the scene. The buttons hold
 * a raw pointer into the Context, so m_context has to keep it alive between taps.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula2/NumberSubtractFormula2Controller.h"
#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractFormulaPicks.h"

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFormula2Controller, NumberSubtractFormula2Controller);

// State of one task. After setup just rightNumber changes, and the result on screen is worked out
// from it, so the two can't drift apart.
struct NumberSubtractFormula2Controller::Context {
    Sorvel::Selectable<int> rightNumber{0};
    int leftNumber = 0;
    int resultNumber = 0;
    IWorkMixScene* scene = nullptr;
    // Never stored: a right number above the left number shows a negative result.
    int Shown() const { return leftNumber - rightNumber.Value(); }
};

Platform::Task<> NumberSubtractFormula2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = PickProblem(setupData);
    auto context = std::make_shared<Context>();
    context->leftNumber = row.LeftNumber();
    context->resultNumber = row.ResultNumber();
    context->scene = setupData.WorkMixScene();
    // The member is the lasting owner: the change handler holds a weak pointer and the buttons a
    // raw one, so without it the Context would be gone soon after setup ends.
    m_context = context;

    const auto sprite = (co_await CountingChoice::ChoosePictureAsync(this)).sprite;
    m_halfSprites = CloneExtensionMethods::Clone(m_halfSpriteSource.Get(), context->leftNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // Picture i is on while the shown result is at least i + 1. Nothing is taken away yet, so for
    // a left number of 5 Shown() is 5 and indexes 0 to 4 all start on.
    for (size_t i = 0; i < m_halfSprites.size(); ++i) m_halfSprites[i]->Setup(sprite, context->Shown() >= static_cast<int>(i) + 1);

    // The handler is stored inside the Context it needs, so a shared pointer here would make a
    // cycle and the Context would never be freed.
    context->rightNumber.OnChange() = [this, weak = std::weak_ptr<Context>(context)] {
        if (auto c = weak.lock()) OnChange(c);
    };
    Context* raw = context.get();
    // The limit is kMaxRightNumber, not the left number: with 3 on the left the player can still
    // go up to 9, which shows -6. At the limit the value stays equal, so there is nothing to
    // change.
    m_plusButton->SetOnClick([raw] { raw->rightNumber.SetValueIfNotEqual(std::min(raw->rightNumber.Value() + 1, kMaxRightNumber)); });
    m_minusButton->SetOnClick([raw] { raw->rightNumber.SetValueIfNotEqual(std::max(raw->rightNumber.Value() - 1, 0)); });

    // The change handler reacts to later changes, so the starting numbers are written here once.
    ShowNumbers(*context);
    if (!m_halfSprites.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_halfSprites);
    setupData.SetRowTitle({{"result", std::to_string(context->resultNumber), VoiceUtils::GetVoiceFileName(context->resultNumber)}});
}

void NumberSubtractFormula2Controller::ShowNumbers(const Context& context) {
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context.leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), context.rightNumber.Value());
    Sorvel::TextExtensionMethods::SetText(m_resultNumberText.Get(), context.Shown());
}

// Takes one change to the screen. The texts are written before the check starts, because
// AnswerAsync animates the result text and must find the new number in it.
void NumberSubtractFormula2Controller::OnChange(const std::shared_ptr<Context>& context) {
    const int shown = context->Shown();
    ShowNumbers(*context);
    // The check runs to its first wait first: a right result sounds and turns red before the voice.
    AnswerAsync(context).Forget();
    VoiceUtils::Play(this, context->rightNumber.Value(), nullptr);
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(m_rightNumberText->AsComponent());
    // Each picture gets its state anew on every change, so minus switches back on what plus
    // switched off. For 7 - 3 the shown result is 4: indexes 0 to 3 are on, 4 to 6 off. A negative
    // result turns all off.
    for (size_t i = 0; i < m_halfSprites.size(); ++i) m_halfSprites[i]->Play(shown >= static_cast<int>(i) + 1);
}

// Takes the shared pointer by value, so the Context stays valid across the waits. The block is a
// local too and spans the whole playback.
Platform::Task<> NumberSubtractFormula2Controller::AnswerAsync(std::shared_ptr<Context> context) {
    auto block = TapBlocker::Block("NumberSubtractFormula2.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    Platform::Component* result = m_resultNumberText->AsComponent();
    // Any other result just pulses and leaves the state as it is, so the player can go on from
    // there.
    if (context->Shown() != context->resultNumber) {
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(result);
        co_return;
    }
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(result);
    SetColorComponentExtensionMethods::MarkAsRed2(result);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_minusText->AsComponent(), WorkTexts::Shipped("formula.minus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->rightNumber.Value());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // The pictures still on are the first result ones.
    const std::vector<HalfSprite*> on(m_halfSprites.begin(), m_halfSprites.begin() + std::clamp(context->resultNumber, 0, static_cast<int>(m_halfSprites.size())));
    // For 7 - 3 the list holds the first four pictures, so the count has four items. The clamp
    // keeps the end of the list within the row even for a result outside 0 to the picture count.
    co_await CountingChoice::CountUpAsync(this, SpriteButtonWithNumberSimpleExtensionMethods::AsItems(on), NumberEffectSpeedType::DEFAULT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(result);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula2

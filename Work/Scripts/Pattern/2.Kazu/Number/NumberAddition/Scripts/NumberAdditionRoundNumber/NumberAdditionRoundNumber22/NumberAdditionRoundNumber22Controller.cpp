/*
 * Runs an addition whose right-hand number is changed with plus and minus buttons until the sum
 * equals the total in the title. The running number is an observable value in a Context: a button
 * sets it, the change calls OnChange, and that refreshes the texts, starts AnswerAsync and
 * switches the pictures to match the new sum. There is no button to confirm with, as a change is
 * checked at once. SetupAsync fills the Context and clones the pictures before it connects the
 * buttons, because the handlers rely on both.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber22/NumberAdditionRoundNumber22Controller.h"
#include <algorithm>
#include <string>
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
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber13/NumberAdditionHundredTask.h"

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber22 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionRoundNumber22Controller, NumberAdditionRoundNumber22Controller);

namespace {
// The right number moves between 0 and this.
constexpr int kMaxRightNumber = 100;
}  // namespace

// State of one task. Sum and Covered are worked out from currentNumber at each call, so they
// cannot drift from the number shown.
struct NumberAdditionRoundNumber22Controller::Context {
    HundredTask::Task task;
    // Starts at 0, so the first sum is the left number alone.
    Sorvel::Selectable<int> currentNumber{0};
    IWorkMixScene* scene = nullptr;
    int Sum() const { return task.leftNumber + currentNumber.Value(); }
    // How many switchable pictures the sum covers.
    int Covered() const { return task.isRoundTen ? Sum() / task.step : Sum() % 10; }
};

// Gives 0 until SetupAsync has stored a context, which happens after BeginAsync has finished.
int NumberAdditionRoundNumber22Controller::CurrentNumber() const { return m_context ? m_context->currentNumber.Value() : 0; }

Platform::Task<> NumberAdditionRoundNumber22Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy, because the title is set from it after the co_await, when the caller's record may be
    // gone.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->task = co_await HundredTask::BeginAsync(this, data);
    // This member keeps the context alive once the method has returned; the handlers below hold
    // just a weak or a raw pointer.
    m_context = context;
    const HundredTask::Task& task = context->task;

    if (task.isRoundTen) {
        // One switchable picture per step of the total: 70 in steps of 10 gives 7.
        m_halfSprites = CloneExtensionMethods::Clone(m_halfSpriteSource.Get(), task.totalNumber / task.step, m_spriteButtonColumn,
                                                     m_spriteButtonLayoutSpacing);
        for (HalfSprite* half : m_halfSprites) half->Setup(task.tenSprite, false);
    } else {
        // A total of 47 gives four fixed pictures of ten here and seven switchable ones below.
        m_tenSpriteButtons = CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), task.totalNumber / 10,
                                                                      m_leftTenSpriteButtonParent.Get(), m_tenSpriteButtonColumn,
                                                                      m_tenSpriteButtonLayoutSpacing, task.tenSprite);
        m_halfSprites = CloneExtensionMethods::Clone(m_halfSpriteSource.Get(), task.totalNumber % 10, m_spriteButtonColumn,
                                                     m_spriteButtonLayoutSpacing);
        for (HalfSprite* half : m_halfSprites) half->Setup(task.oneSprite, false);
    }
    // The left number's share is on from the start: with 30 of 70 in steps of 10, the first three
    // of the seven pictures.
    SwitchPictures(*context, false);

    // The handler is stored inside the context it needs, so capturing a shared_ptr would make the
    // context keep itself alive. lock() yields a shared_ptr for the call, and AnswerAsync takes
    // its own copy for its waits.
    context->currentNumber.OnChange() = [this, weak = std::weak_ptr<Context>(context)] {
        if (auto c = weak.lock()) OnChange(c);
    };
    // Valid for as long as m_context holds this context.
    Context* raw = context.get();
    const int step = task.isRoundTen ? task.step : 1;
    // The new value is capped before it is set: at 100, plus offers 100 again, which is no change
    // to react to.
    m_rightNumberPlusButton->SetOnClick(
        [raw, step] { raw->currentNumber.SetValueIfNotEqual(std::min(raw->currentNumber.Value() + step, kMaxRightNumber)); });
    // The floor of 0 keeps the sum from falling below the left number.
    m_rightNumberMinusButton->SetOnClick([raw, step] { raw->currentNumber.SetValueIfNotEqual(std::max(raw->currentNumber.Value() - step, 0)); });

    ShowNumbers(*context);
    // Outside the round-ten family a total such as 40 has no ones and so no switchable pictures,
    // hence the test.
    if (!m_halfSprites.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_halfSprites);
    data.SetRowTitle({{"total", std::to_string(task.totalNumber), VoiceUtils::GetVoiceFileName(task.totalNumber)}});
}

void NumberAdditionRoundNumber22Controller::ShowNumbers(const Context& context) {
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context.task.leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), context.currentNumber.Value());
    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context.Sum());
}

void NumberAdditionRoundNumber22Controller::SwitchPictures(const Context& context, bool isAnimated) {
    const int covered = context.Covered();
    for (size_t i = 0; i < m_halfSprites.size(); ++i) {
        // Index 0 needs a count of 1, so 3 covered pictures means indices 0 to 2 are on. When the
        // count exceeds the number of pictures, all of them are on, as the loop is bounded by the
        // list.
        const bool isOn = covered >= static_cast<int>(i) + 1;
        // A change by the child plays the switch; the first display sets sprite and state
        // directly.
        if (isAnimated) m_halfSprites[i]->Play(isOn);
        else m_halfSprites[i]->Setup(context.task.isRoundTen ? context.task.tenSprite : context.task.oneSprite, isOn);
    }
}

void NumberAdditionRoundNumber22Controller::OnChange(const std::shared_ptr<Context>& context) {
    // The texts go first, so that the feedback started next plays on the new sum.
    ShowNumbers(*context);
    // The check runs to its first wait first: a right sum sounds and turns red before the voice.
    AnswerAsync(context).Forget();
    VoiceUtils::Play(this, context->currentNumber.Value(), nullptr);
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(m_rightNumberText->AsComponent());
    SwitchPictures(*context, true);
}

// An unequal sum gets a short pulse of the total text and ends before any wait; an equal one goes
// on to the closing sequence.
Platform::Task<> NumberAdditionRoundNumber22Controller::AnswerAsync(std::shared_ptr<Context> context) {
    // Held until the coroutine returns, so during the closing sequence taps cannot move the right
    // number, which is still to be read out.
    auto block = TapBlocker::Block("NumberAdditionRoundNumber22.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    Platform::Component* total = m_totalNumberText->AsComponent();
    const HundredTask::Task& task = context->task;
    if (context->Sum() != task.totalNumber) {
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(total);
        co_return;
    }
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(total);
    SetColorComponentExtensionMethods::MarkAsRed2(total);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The formula is presented piece by piece; each await lets one text finish before the next one
    // starts.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), task.leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_plusText->AsComponent(), WorkTexts::Shipped("formula.plus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->currentNumber.Value());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // Round tens count the switchable pictures, adding the step for each. Otherwise the fixed tens
    // and the switchable ones are counted together, as with 47: four tens and seven ones.
    if (task.isRoundTen) {
        SpriteButtonWithNumberSimpleExtensionMethods::FastOptions options;
        options.addNumber = task.step;
        co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAsync(
            SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_halfSprites), this, options);
    } else {
        co_await HundredTask::CountTensAndOnesAsync(this, context->scene, SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_tenSpriteButtons),
                                                    SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_halfSprites), task.totalNumber, 10);
    }
    // The total is highlighted a second time as the number the count has arrived at.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(total);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber22

/*
 * Runs a stepper exercise: plus and minus change the second addend until the sum meets the given
 * total. The buttons only write currentNumber in the shared Context; its change callback leads to
 * OnChange, which refreshes the texts, starts AnswerAsync and lights as many pictures as the sum.
 * AnswerAsync does the comparing, so there is no separate confirm step. On a match it keeps taps
 * blocked while the formula is read and the pictures are counted, then reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore22/NumberAdditionCore22Controller.h"
#include <algorithm>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore22 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore22Controller, NumberAdditionCore22Controller);

// State of one problem, owned by m_context and by any running AnswerAsync. maxNumber has to be at
// least totalNumber - leftNumber, or the total cannot be reached: 3 + ? = 7 needs a limit of 4 or
// more.
struct NumberAdditionCore22Controller::Context {
    Sorvel::Selectable<int> currentNumber{0};
    int maxNumber = 0;
    int leftNumber = 0;
    int totalNumber = 0;
    IWorkMixScene* scene = nullptr;
    NumberEffectSpeedType numberEffectSpeedType{};
    int Sum() const { return leftNumber + currentNumber.Value(); }
};

// Gives 0 before setup has made a Context, the same value a new problem starts from.
int NumberAdditionCore22Controller::CurrentNumber() const { return m_context ? m_context->currentNumber.Value() : 0; }

Platform::Task<> NumberAdditionCore22Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    // Awaited here rather than returned, because problem is a local passed by reference and has to
    // stay alive while the inner setup runs.
    co_await SetupAsync(setupData, problem, row.Int("max_number"), NumberAdditionRowPicker::Speed(row));
}

Platform::Task<> NumberAdditionCore22Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster, int maxNumber,
                                                            NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->maxNumber = maxNumber;
    context->leftNumber = patternMaster.LeftNumber();
    context->totalNumber = patternMaster.TotalNumber();
    context->scene = setupData.WorkMixScene();
    context->numberEffectSpeedType = numberEffectSpeedType;
    // This member is the lasting owner: the callbacks below hold the Context only weakly or by raw
    // pointer.
    m_context = context;

    const auto sprite = (co_await CountingChoice::ChoosePictureAsync(this)).sprite;

    m_halfSprites = CloneExtensionMethods::Clone(m_halfSpriteSource.Get(), context->totalNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    // Picture i is lit when the sum is at least i + 1. With left 3 and total 5, the sum starts at
    // 3, so indexes 0 to 2 are lit and 3 and 4 are not.
    for (size_t i = 0; i < m_halfSprites.size(); ++i) m_halfSprites[i]->Setup(sprite, context->Sum() >= static_cast<int>(i) + 1);

    // The callback is stored inside the Context, so capturing a shared_ptr would make the Context
    // own itself and never be freed.
    context->currentNumber.OnChange() = [this, weak = std::weak_ptr<Context>(context)] {
        if (auto c = weak.lock()) OnChange(c);
    };
    // The raw pointer is valid only while the Context lives, so m_context must not be dropped
    // while these buttons can still be tapped.
    Context* raw = context.get();
    // At the limit the value stays put: with maxNumber 5 and current 5, min(6, 5) gives 5 again,
    // so there is no change to announce. Minus stops at 0 in the same way.
    m_rightNumberPlusButton->SetOnClick([raw] { raw->currentNumber.SetValueIfNotEqual(std::min(raw->currentNumber.Value() + 1, raw->maxNumber)); });
    m_rightNumberMinusButton->SetOnClick([raw] { raw->currentNumber.SetValueIfNotEqual(std::max(raw->currentNumber.Value() - 1, 0)); });

    // Setup does not change currentNumber, so OnChange has not run yet and the first texts must be
    // written here.
    ShowNumbers(*context);
    if (!m_halfSprites.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_halfSprites);
    data.SetRowTitle({{"total", std::to_string(context->totalNumber), VoiceUtils::GetVoiceFileName(context->totalNumber)}});
}

void NumberAdditionCore22Controller::ShowNumbers(const Context& context) {
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context.leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), context.currentNumber.Value());
    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context.Sum());
}

// Handles one step of the addend. AnswerAsync stops the title speech before its first wait, so
// that happens ahead of the number's voice started below.
void NumberAdditionCore22Controller::OnChange(const std::shared_ptr<Context>& context) {
    const int sum = context->Sum();
    ShowNumbers(*context);
    // The routine runs to its first wait first: a right sum sounds and turns red before the voice.
    AnswerAsync(context).Forget();
    VoiceUtils::Play(this, context->currentNumber.Value(), nullptr);
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(m_rightNumberText->AsComponent());
    // Same rule as in setup, but through Play. A sum above the total just leaves all the pictures
    // lit, as there are only totalNumber of them.
    for (size_t i = 0; i < m_halfSprites.size(); ++i) m_halfSprites[i]->Play(sum >= static_cast<int>(i) + 1);
}

// Runs on each change of the addend. The block is taken before the first wait, so once the sum is
// right the steppers cannot alter it while the formula is read.
Platform::Task<> NumberAdditionCore22Controller::AnswerAsync(std::shared_ptr<Context> context) {
    auto block = TapBlocker::Block("NumberAdditionCore22.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    Platform::Component* total = m_totalNumberText->AsComponent();
    // Too low and too high are treated alike: the total pops, the block ends with the routine, and
    // the scene is told nothing, so stepping can go on.
    if (context->Sum() != context->totalNumber) {
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(total);
        co_return;
    }
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(total);
    SetColorComponentExtensionMethods::MarkAsRed2(total);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Each part is awaited in turn, so the formula is read from left to right without overlap: for
    // 3 + 4, "3", plus, "4", equal.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), context->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_plusText->AsComponent(), WorkTexts::Shipped("formula.plus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_rightNumberText->AsComponent(), context->currentNumber.Value());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // The sum equals the total here, so the pictures counted are as many as the number shown.
    co_await CountingChoice::CountUpAsync(this, SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_halfSprites),
                                                     context->numberEffectSpeedType);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(total);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore22

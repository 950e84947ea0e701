/*
 * Runs an exercise in which plus and minus step a counter until it equals the missing right part
 * of a total. The row overload of SetupAsync draws a problem and passes it on; the other loads a
 * picture, lays out the total's pictures, divides them into left and right lists and wires both
 * buttons to AnswerAsync. Setup and the click handlers share one Context, so every press works on
 * the same counter. The press that hits the number plays the split and then hands the scene its
 * answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore17/NumberAdditionCore17Controller.h"
#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionSplitShow.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore17 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore17Controller, NumberAdditionCore17Controller);

// State of one problem, held by m_context and by both click handlers. A press still running keeps
// its own Context alive even if a later setup replaces m_context.
struct NumberAdditionCore17Controller::Context {
    int currentNumber = 0;
    // Upper stop of the counter. Setup gives it the same value as correctNumber, so the counter
    // can reach the answer but not pass it.
    int maxNumber = 0;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int totalNumber = 0;
    std::vector<SpriteButtonWithNumberSimple*> left;
    std::vector<SpriteButtonWithNumberSimple*> right;
    std::vector<glm::vec2> positions;
    NumberEffectSpeedType numberEffectSpeedType{};
};

// Gives 0 until a setup has made its context, so it can be asked before the first problem is
// there.
int NumberAdditionCore17Controller::CurrentNumber() const { return m_context ? m_context->currentNumber : 0; }

Platform::Task<> NumberAdditionCore17Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The problem lives in this coroutine's frame, which the co_await below keeps alive. The other
    // overload reads patternMaster again after its picture load, so a caller has to hold that
    // record until the task ends.
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    co_await SetupAsync(setupData, problem, NumberAdditionRowPicker::Speed(setupData.Row()));
}

Platform::Task<> NumberAdditionCore17Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->maxNumber = patternMaster.RightNumber();
    context->correctNumber = patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;
    m_context = context;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    context->positions = LayoutPositionCalculator::GetPositions(context->totalNumber, m_spriteButtonColumn, m_spriteButtonLayoutSpacing);
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_defaultSpriteButtonSource.Get(), context->totalNumber,
                                                                                m_totalSpriteButtonParent.Get(), context->positions);
    // The list is cut after the left number: with 3 and 4, pictures 0 to 2 go left and 3 to 6 go
    // right. The left number must lie between 0 and the total, or the iterator leaves the list.
    const auto split = m_spriteButtons.begin() + patternMaster.LeftNumber();
    context->left.assign(m_spriteButtons.begin(), split);
    context->right.assign(split, m_spriteButtons.end());
    // Integer division that rounds the rows up: with 5 columns, a total of 10 gives 9 / 5 + 1 = 2
    // rows and 11 gives 10 / 5 + 1 = 3. Half the grid's height, 1.0 * 2 * 0.5 = 1.0 at the default
    // spacing, becomes the formula's local y, while x and z stay.
    const float rows = static_cast<float>((context->totalNumber - 1) / m_spriteButtonColumn + 1);
    const glm::vec3 at = m_formulaBase->LocalPosition();
    m_formulaBase->SetLocalPosition({at.x, m_spriteButtonLayoutSpacing.y * rows * 0.5f, at.z});
    for (SpriteButtonWithNumberSimple* p : context->left) Sorvel::ComponentExtensionMethods::SetParent(p, m_leftSpriteButtonParent.Get());
    for (SpriteButtonWithNumberSimple* p : context->right) Sorvel::ComponentExtensionMethods::SetParent(p, m_rightSpriteButtonParent.Get());
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, picture.sprite);

    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context->totalNumber);
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), patternMaster.LeftNumber());
    Sorvel::TextExtensionMethods::SetText(m_currentText.Get(), 0);
    // The handlers hold the context by value, so it outlives this coroutine. Nothing awaits the
    // answer task, hence Forget.
    m_plusButton->SetOnClick([this, context] { AnswerAsync(context, 1).Forget(); });
    m_minusButton->SetOnClick([this, context] { AnswerAsync(context, -1).Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{m_minusButton.Get(), m_plusButton.Get()});
    NumberAdditionSplitShow::SetTitle(data, "NumberAdditionCore17", context->totalNumber);
}

Platform::Task<> NumberAdditionCore17Controller::AnswerAsync(std::shared_ptr<Context> context, int step) {
    // A local of the coroutine, so it is held over every co_await below and let go at whichever
    // return ends the press.
    auto block = TapBlocker::Block("NumberAdditionCore17.Answer");
    // Clamped at both ends: minus at 0 stays at 0, and plus at a maximum of 4 stays at 4.
    // std::clamp needs a low bound not above the high one, so the right number must not be
    // negative.
    context->currentNumber = std::clamp(context->currentNumber + step, 0, context->maxNumber);
    if (!NumberAdditionSharedSteps::ShowCounter(this, context->scene, context->currentNumber, context->correctNumber, m_currentText.Get(),
                                                 m_questionText.Get()))
        co_return;
    Platform::Component* question = m_questionText->AsComponent();
    m_tweenSpriteCorrect->PlayAnswer(true);
    // Each part keeps the places it had in the total's grid; a lone picture stands in the middle.
    auto targets = [&](size_t from, size_t count) {
        std::vector<glm::vec2> out(context->positions.begin() + static_cast<long>(from), context->positions.begin() + static_cast<long>(from + count));
        if (out.size() == 1) out[0].x = 0;
        return out;
    };
    NumberAdditionSplitShow::Part left{context->left, targets(0, context->left.size()), nullptr};
    NumberAdditionSplitShow::Part right{context->right, targets(0, context->right.size()), nullptr};
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await NumberAdditionSplitShow::PlayAsync(
        this, context->totalNumber, {m_totalNumberText->AsComponent(), m_equalText->AsComponent(), m_leftNumberText->AsComponent(), m_andText->AsComponent()},
        std::move(left), std::move(right), context->numberEffectSpeedType);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The scene hears of the answer last, once the split and the closing pause are over.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore17

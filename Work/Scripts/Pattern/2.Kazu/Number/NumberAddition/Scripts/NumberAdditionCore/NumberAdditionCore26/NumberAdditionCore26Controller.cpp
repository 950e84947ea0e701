/*
 * Runs a count-on exercise in which plus and minus step a number along a number line until it
 * equals the total. Setup puts the problem's numbers in a Context shared by the button handlers
 * and the answer coroutine, then shows the left number and places the arrow at its numeral. A tap
 * only changes the current number; the change callback starts AnswerAsync, which redraws number
 * and arrow and then compares with the total. A wrong value ends there with a sound, and the right
 * one plays the line and reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore26/NumberAdditionCore26Controller.h"
#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionLineStart.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionNumberLineTitle.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore26 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore26Controller, NumberAdditionCore26Controller);

namespace {
constexpr float kArrowSeconds = 0.375f;
}  // namespace

// State of one problem, replaced as a whole by the next setup. An AnswerAsync still running holds
// its own shared_ptr, so it finishes with the numbers and scene it started with.
struct NumberAdditionCore26Controller::Context {
    Sorvel::Selectable<int> currentNumber{0};
    // Inclusive bounds for the plus and minus handlers: the values of the line's first and last
    // numerals.
    int minNumber = 0;
    int maxNumber = 0;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int startNumber = 0;
    int addNumber = 1;
    int totalNumber = 0;
    float interval = 0;
};

// Gives 0 until a setup has stored a context. A line that starts at 0 can also give 0, so the
// result does not tell whether setup has run.
int NumberAdditionCore26Controller::CurrentNumber() const { return m_context ? m_context->currentNumber.Value() : 0; }

Platform::Task<> NumberAdditionCore26Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const int step = row.Int("step");
    // Checked in two stages: this call needs only the row's step and the numeral count, while the
    // later Check also takes the picked problem and the start derived from it.
    NumberAdditionLineStart::CheckTask(setupData, true, step, m_numberLine->Count());
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    const int start = NumberAdditionLineStart::Of(row, problem, true);
    NumberAdditionLineStart::Check(setupData, problem, start, step, m_numberLine->Count());
    co_await SetupAsync(setupData, problem.LeftNumber(), problem.RightNumber(), problem.TotalNumber(), start, step, row.Float("hop_seconds"));
}

// Not a coroutine itself: the three numbers are read from patternMaster before the task is
// returned, so the task keeps no reference to that record. Step and hop interval take the declared
// defaults, 1 and 0.25.
Platform::Task<> NumberAdditionCore26Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster, int startNumber) {
    return SetupAsync(setupData, patternMaster.LeftNumber(), patternMaster.RightNumber(), patternMaster.TotalNumber(), startNumber);
}

// The overload the other two end in. addNumber must not be 0, because positions on the line are
// found by dividing by it.
Platform::Task<> NumberAdditionCore26Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber,
                                                            int totalNumber, int startNumber, int addNumber, float interval) {
    auto context = std::make_shared<Context>();
    // With 11 numerals counting from 20 by 10, the range runs from 20 to 20 + 10 * 10 = 120.
    context->minNumber = startNumber;
    // The last numeral: a value past it would leave the arrow nothing to point at.
    context->maxNumber = startNumber + (m_numberLine->Count() - 1) * addNumber;
    context->addNumber = addNumber;
    context->interval = interval;
    context->correctNumber = totalNumber;
    context->scene = setupData.WorkMixScene();
    context->startNumber = startNumber;
    context->totalNumber = totalNumber;
    // Set silently, since showing the left number is not an answer by the child; the texts and the
    // arrow are set directly below instead.
    context->currentNumber.SetValueWithoutCallback(leftNumber);
    // This member is what keeps the context alive between taps: the change callback holds it
    // weakly and the button handlers hold a bare pointer.
    m_context = context;

    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), leftNumber);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), rightNumber);
    Sorvel::TextExtensionMethods::SetText(m_currentNumberText.Get(), leftNumber);
    m_numberLine->SetStartNumber(startNumber, addNumber);
    m_numberLine->SetLeftNumber(leftNumber, CommonSpriteColorType::BLACK);

    // Weak: the value holds its own callback, and the context holds the value.
    context->currentNumber.OnChange() = [this, weak = std::weak_ptr<Context>(context)] {
        if (auto c = weak.lock()) AnswerAsync(std::move(c)).Forget();
    };
    // Valid in the handlers only while m_context owns this context. A new setup swaps the context
    // and must therefore also set both click handlers again, as it does here.
    Context* raw = context.get();
    // Stepping past an end clamps back to the same value, so nothing is set: at 10 on a line from
    // 0 to 10 by 1, plus computes 11, clamps to 10 and leaves the number as it was.
    m_plusButton->SetOnClick(
        [raw] { raw->currentNumber.SetValueIfNotEqual(std::clamp(raw->currentNumber.Value() + raw->addNumber, raw->minNumber, raw->maxNumber)); });
    m_minusButton->SetOnClick(
        [raw] { raw->currentNumber.SetValueIfNotEqual(std::clamp(raw->currentNumber.Value() - raw->addNumber, raw->minNumber, raw->maxNumber)); });

    Platform::Node* arrow = m_currentNumberArrow->GetNode();
    // Index of the left number's numeral: 30 on a line from 10 by 10 gives (30 - 10) / 10 = 2, the
    // third one. There is no range check, so a left number off the line would index outside the
    // list.
    Platform::Node* left = m_numberLine->NumberTexts()[static_cast<size_t>((leftNumber - startNumber) / addNumber)]->AsComponent()->GetNode();
    // Only x is taken from the numeral; the arrow keeps its own height and depth. Both are local
    // positions, so the parents of arrow and numerals must line up in x.
    const glm::vec3 at = arrow->LocalPosition();
    arrow->SetLocalPosition({left->LocalPosition().x, at.y, at.z});

    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{m_minusButton.Get(), m_plusButton.Get()});
    NumberAdditionNumberLineTitle::Set(setupData, NumberAdditionNumberLineTitle::Kind::MakeBigger, leftNumber, rightNumber);
    co_return;
}

// Runs once for a change of the current number. The context is taken by value so that it lives
// through the waits below, even if another setup replaces m_context meanwhile.
Platform::Task<> NumberAdditionCore26Controller::AnswerAsync(std::shared_ptr<Context> context) {
    // A local of the coroutine, so it is held across the waits until the coroutine ends: briefly
    // for a wrong value, through the whole closing sequence for the right one.
    auto block = TapBlocker::Block("NumberAdditionCore26.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    const int value = context->currentNumber.Value();
    Sorvel::TextExtensionMethods::SetText(m_currentNumberText.Get(), value);
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), value);
    Platform::Component* current = m_currentNumberText->AsComponent();
    Platform::Component* question = m_questionText->AsComponent();
    // The question text shows the running value in black; the correct branch below turns it red,
    // so this has to come first.
    SetColorComponentExtensionMethods::SetColor2(question, CommonSpriteColorType::BLACK);

    Platform::SpriteRenderer* arrow = m_currentNumberArrow.Get();
    const std::vector<Platform::TextBase*> numerals = m_numberLine->NumberTexts();
    const int index = (value - context->startNumber) / context->addNumber;
    // At 0 the arrow fades out and stays where it was. For other values it fades in and, if the
    // value has a numeral, slides there.
    if (value != 0) {
        if (index >= 0 && index < static_cast<int>(numerals.size())) {
            Platform::Component* numeral = numerals[static_cast<size_t>(index)]->AsComponent();
            TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(numeral);
            // Ends the slide of an earlier tap, which could still be running and would otherwise
            // write the arrow's x at the same time as the new one.
            m_tween.Kill();
            m_tween = Platform::DOLocalMoveX(arrow->GetNode(), numeral->GetNode()->LocalPosition().x, kArrowSeconds)
                          .SetEase(Platform::Ease::OutCubic)
                          .SetLink(GetNode());
        }
        Platform::DOFade(arrow, 1.0f, kArrowSeconds).SetLink(GetNode());
    } else {
        Platform::DOFade(arrow, 0.0f, kArrowSeconds).SetLink(GetNode());
    }

    // The child may pass through many values on the way, so scene->Miss() is not called here.
    // Returning releases the tap block and leaves the context ready for the next tap.
    if (value != context->correctNumber) {
        SeTypeExtensionMethods::Play(SeType::POCO);
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(current);
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(question);
        co_return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(current);
    SetColorComponentExtensionMethods::MarkAsRed2(current);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    // The line gets its total before PlayAsync runs further down.
    m_numberLine->SetTotalNumber(context->totalNumber);
    SetColorComponentExtensionMethods::MarkAsRed2(arrow);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Not awaited, so the arrow fades while the line is already playing.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(arrow);
    co_await m_numberLine->PlayAsync(context->interval);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reported last, after the line has played and the second delay has passed, so the scene does
    // not hear of the answer while the closing sequence is still running.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore26

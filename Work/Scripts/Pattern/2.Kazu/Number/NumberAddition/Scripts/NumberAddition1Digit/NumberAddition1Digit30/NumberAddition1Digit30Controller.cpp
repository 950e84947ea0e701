/*
 * Sets up a number line problem with a handwritten answer and plays the line once the answer is
 * right. The short SetupAsync picks a problem and reads the start number from the row, then calls
 * the full one, which checks the range, fills the texts and the line, sets the title and opens the
 * canvas last. The canvas gets a callback that leads to OnPlayCorrectAsync. The two phases share
 * an AnswerContext, which the callback keeps alive after setup has returned.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit30/NumberAddition1Digit30Controller.h"
#include <string>
#include <vector>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit30 {

PLATFORM_REGISTER_COMPONENT(NumberAddition1Digit30Controller, NumberAddition1Digit30Controller);

namespace {
constexpr float kHopInterval = 0.25f;
}  // namespace

Platform::Task<> NumberAddition1Digit30Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(setupData);
    // The problem is a local of this coroutine, so it stays valid until the awaited overload has
    // finished.
    co_await SetupAsync(setupData, problem, setupData.Row().Int("start_number"));
}

Platform::Task<> NumberAddition1Digit30Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                              int startNumber) {
    // Copies: the caller's records need not outlive the picture load, and the canvas reads the setup data last.
    const WorkMixPatternSetupData data = setupData;
    const WorkNumberAddition1PatternMaster row = patternMaster;
    const int left = row.LeftNumber();
    const int right = row.RightNumber();
    // The line shows Count() labels from startNumber on. With a start of 3 and a count of 8 the
    // last label is 10: a total of 10 passes, as 10 - 3 = 7 is below 8, while 11 throws. A left
    // number of 2 throws too, because it lies before the start.
    NumberLineAddition1* line = m_numberLine.Get();
    // The labels of the left number and of the total are found by their distance from the start.
    if (startNumber > left || row.TotalNumber() - startNumber >= line->Count())
        throw Platform::InvalidOperationException("the number line from " + std::to_string(startNumber) + " cannot show " + std::to_string(left) + " and " +
                                                  std::to_string(row.TotalNumber()));
    // Shared, because the callback needs these values after this coroutine's locals are gone.
    auto context = std::make_shared<AnswerContext>();
    context->totalNumber = row.TotalNumber();
    context->correctNumber = row.TotalNumber();
    context->workMixScene = data.WorkMixScene();

    CountingChoice::ShowNumber(m_leftNumberText.Get(), left);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), right);
    // The start goes in before the left number, whose label is found by its distance from it.
    line->SetStartNumber(startNumber, 1);
    line->SetLeftNumber(left, CommonSpriteColorType::BLACK);

    WorkKindTitle::Set(data, "NumberAddition1Digit30",
                       {{"left", std::to_string(left), CountingChoice::NumberVoice(left)}, {"right", std::to_string(right), CountingChoice::NumberVoice(right)}});

    // Captures the context by value and the controller as a plain pointer, so the controller must
    // still exist when the answer comes.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, context->correctNumber, std::move(onPlayCorrect));
}

Platform::Task<> NumberAddition1Digit30Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    // Kept for the end of the sequence, where the same component gets its own effect.
    Platform::Component* question =
        NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->workMixScene, m_questionText.Get(), context->correctNumber);
    m_tweenSpriteCorrect->PlayAnswer(true);
    // The total reaches the line only now; during setup it would have given the answer away.
    m_numberLine->SetTotalNumber(context->totalNumber);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Awaited, so the hops are over before the written answer is highlighted.
    co_await m_numberLine->PlayAsync(kHopInterval);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    // The last wait holds the task open, so whoever awaits it does not move on right after the
    // effect starts.
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit30

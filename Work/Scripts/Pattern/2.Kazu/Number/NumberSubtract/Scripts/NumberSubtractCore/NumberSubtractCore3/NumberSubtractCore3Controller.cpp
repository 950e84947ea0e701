/*
 * Asks for the difference of two numbers that are both marked on a fixed number line, with the
 * answer written by hand. All SetupAsync overloads end in the one that takes plain numbers, which
 * checks them, prepares the texts and the line, and leaves a callback with the canvas. After a
 * right answer the callback plays the formula, the line and the answer in turn.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore3/NumberSubtractCore3Controller.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractCore::NumberSubtractCore3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractCore3Controller, NumberSubtractCore3Controller);

namespace {
constexpr float kHopInterval = 0.25f;
}  // namespace

Platform::Task<> NumberSubtractCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    // Awaited here, so the drawn problem stays in this frame until the whole setup is done.
    co_await SetupAsync(setupData, problem);
}

Platform::Task<> NumberSubtractCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster) {
    // Hands over plain numbers, so the master object is not needed after this call.
    return SetupAsync(setupData, patternMaster.LeftNumber(), patternMaster.RightNumber(), patternMaster.ResultNumber());
}

Platform::Task<> NumberSubtractCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int resultNumber) {
    // A copy in this coroutine's frame, so that the later steps do not depend on the caller's
    // object.
    const WorkMixPatternSetupData data = setupData;
    // Both numerals are marked and the hops run between them.
    auto onLine = [](int n) { return kMinNumber <= n && n <= kMaxNumber; };
    // It is the right number that must be a label here, not the result: 7-7=0 passes although 0 is
    // off the line, while 9-0=9 throws.
    if (!onLine(leftNumber) || !onLine(rightNumber))
        throw Platform::InvalidOperationException("the number line from 1 to 9 cannot show " + std::to_string(leftNumber) + " and " +
                                                  std::to_string(rightNumber));
    // Two fields are enough, as the line is given the left and right numbers at setup.
    auto context = std::make_shared<AnswerContext>();
    context->resultNumber = resultNumber;
    context->workMixScene = data.WorkMixScene();

    CountingChoice::ShowNumber(m_rightNumberText.Get(), rightNumber);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), leftNumber);
    // The line receives the whole problem now, which is why PlayAsync later needs nothing but the
    // hop interval.
    m_numberLine->Setup(kMinNumber, kMaxNumber, leftNumber, rightNumber, resultNumber, 1);

    NumberSubtractRowPicker::SetNumbersTitle(data, leftNumber, rightNumber);

    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, resultNumber, std::move(onPlayCorrect));
}

Platform::Task<> NumberSubtractCore3Controller::OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context) {
    std::vector<TweenSpriteCorrect*> pieces;
    // Collects plain pointers, in the order of the field, for the helper that plays them together.
    for (const auto& piece : m_tweenSpriteCorrects) pieces.push_back(piece.Get());
    TweenSpriteCorrectExtensionMethods::Play(pieces);
    // The written answer is shown straight after the formula's tween is started, before the first
    // wait.
    Platform::Component* question =
        NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->workMixScene, m_questionText.Get(), context->resultNumber);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Awaited, so the answer hops only when the line has come to rest.
    co_await m_numberLine->PlayAsync(kHopInterval);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberSubtractCore::NumberSubtractCore3

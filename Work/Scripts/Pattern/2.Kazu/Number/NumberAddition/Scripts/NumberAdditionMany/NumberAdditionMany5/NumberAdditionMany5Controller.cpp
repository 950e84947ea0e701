/*
 * Sets up a work where the right number of an addition problem is written by hand, and plays the
 * answer on a number line. SetupAsync fills the texts, line and title first and the canvas last,
 * handing it a callback into OnPlayCorrectAsync. Both share a Context with the answer and the
 * scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany5/NumberAdditionMany5Controller.h"
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/Common/NumberAdditionManyPicks.h"

namespace MyProject::NumberAdditionMany::NumberAdditionMany5 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMany5Controller, NumberAdditionMany5Controller);


namespace {
constexpr int kLineLength = 10;
}  // namespace

// Used as the filter for the pick. 4 + 6 = 10 passes; 0 + 5 fails because the line has no place
// for 0, and 1 + 10 fails because the answer has two digits.
bool WritesOneDigit(const WorkNumberAddition1PatternMaster& problem) {
    return problem.RightNumber() >= 0 && problem.RightNumber() <= 9 && problem.LeftNumber() >= 1 && problem.TotalNumber() <= kLineLength;
}

Platform::Task<> NumberAdditionMany5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the canvas reads the setup data last.
    const WorkMixPatternSetupData data = setupData;
    const WorkNumberAddition1PatternMaster problem = PickProblem(data, &WritesOneDigit);
    // Shared with the callback, so the answer outlives this coroutine's locals; the scene in it is
    // a plain pointer that the context does not own.
    auto context = std::make_shared<Context>();
    context->correctNumber = problem.RightNumber();
    context->scene = data.WorkMixScene();
    const int total = problem.TotalNumber(), left = problem.LeftNumber();

    CountingChoice::ShowNumber(m_totalNumberText.Get(), total);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), left);
    m_numberLine->Setup(left, total);

    // The keys total and left must match the placeholders of the row's title; each carries its
    // digits and its voice.
    data.SetRowTitle({{"total", std::to_string(total), CountingChoice::NumberVoice(total)}, {"left", std::to_string(left), CountingChoice::NumberVoice(left)}});

    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, context->correctNumber, std::move(onPlayCorrect));
}

// The order is what the child sees: the written answer appears, a pause, the hops along the line,
// then the question's own tween and a last pause. Empty tween slots are skipped.
Platform::Task<> NumberAdditionMany5Controller::OnPlayCorrectAsync(std::shared_ptr<Context> context) {
    for (const Platform::Ref<TweenSpriteCorrect>& tween : m_tweenSpriteCorrects)
        if (tween) tween->PlayAnswer(true);
    Platform::Component* question =
        NumberAdditionCore::Handwriting::ShowWrittenAnswer(this, context->scene, m_questionText.Get(), context->correctNumber);
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await m_numberLine->PlayAsync();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await CountingChoice::CorrectDelayAsync(this);
}

}  // namespace MyProject::NumberAdditionMany::NumberAdditionMany5

/*
 * Shows a total with its pictures and asks for the half through three number buttons. Setup draws
 * the problem, lays out the pictures and passes the choices to the buttons, whose callback starts
 * the answer coroutine with the number at the tapped index. A shared context keeps the half and
 * the pictures for the answers. A wrong pick marks the question, counts a miss and leaves the
 * screen ready for another try; the right one writes the half into the question, splits the
 * pictures and reports to the scene last.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf4/NumberHalf4Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfSplit.h"

namespace MyProject::NumberHalf::NumberHalf4 {

PLATFORM_REGISTER_COMPONENT(NumberHalf4Controller, NumberHalf4Controller);


// Shared through the callback's capture, so it stays valid after setup has finished.
struct NumberHalf4Controller::Context {
    IWorkMixScene* scene = nullptr;
    int half = 0;
    CountingChoice::Pictures pictures;
};

std::vector<int> NumberHalf4Controller::ChoiceNumbers(int total) {
    const int half = total / 2;
    // The range below would give no candidates here, as no number from 1 up is below 2 and differs
    // from the half.
    if (total == 2) return {1, 2, 3};
    std::vector<int> candidates;
    // A total of 4 has half 2 and exactly the candidates 1 and 3, so both are used. A total of 10
    // has half 5 and draws two of 3, 4, 6 and 7.
    for (int n = half - 2; n <= half + 2; ++n)
        if (n >= 1 && n < total && n != half) candidates.push_back(n);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(candidates, 2);
    choices.push_back(half);
    return Sorvel::EnumerableExtensionMethods::Shuffle(choices);
}

Platform::Task<> NumberHalf4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    // Copied before the first co_await, because the caller's object behind the reference need not
    // outlive the suspension.
    const WorkMixPatternSetupData data = setupData;
    const Problem problem = co_await ChooseAsync(this, data, TOTAL_RULE, CountingChoice::PictureSize::Small);
    context->half = problem.half;
    const std::vector<int> choices = ChoiceNumbers(problem.total);

    Sorvel::TextExtensionMethods::SetText(m_sampleNumberText.Get(), problem.total);
    context->pictures = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), problem.total, m_sampleSpriteButtonParent.Get(), problem.half,
                                             glm::vec2(m_spriteButtonLayoutSpacing), problem.sprite);
    // The choices are captured by value since taps come after setup's locals are gone. The index
    // is a position in that shuffled list, so buttons and list must keep the same order.
    CountingChoice::CloneChoiceButtons(m_numberButtonSource.Get(), choices, m_numberButtonLayoutSpacing, [this, context, choices](int index, NumberButton* button) {
        return AnswerAsync(context, choices[static_cast<size_t>(index)], button);
    });
    data.SetRowTitle({{"total", std::to_string(problem.total), CountingChoice::NumberVoice(problem.total)}});
}

Platform::Task<> NumberHalf4Controller::AnswerAsync(std::shared_ptr<Context> context, int number, NumberButton* button) {
    auto block = TapBlocker::Block();
    IWorkMixScene& scene = *context->scene;
    const bool isCorrect = number == context->half;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    CountingChoice::PlayCorrectIncorrect(button, {context->pictures}, isCorrect);
    // The question text is optional: without it the answer is still judged and the split still
    // plays.
    Platform::Component* question = m_questionText.Get() ? m_questionText.Get()->AsComponent() : nullptr;
    if (!isCorrect) {
        if (question) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(question);
        scene.Miss();
        co_return;
    }

    std::vector<TweenSpriteCorrect*> hops;
    for (const auto& hop : m_tweenSpriteCorrects) hops.push_back(hop.Get());
    TweenSpriteCorrectExtensionMethods::Play(hops);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    if (question) {
        // Ends the effect a previous wrong pick may have left on the question before it shows the
        // half.
        TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(question);
        Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), context->half);
        SetColorComponentExtensionMethods::MarkAsRed2(question);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->pictures);
    // The split is made before the pause, then handed over by move, so it must not be used after
    // the call below.
    NumberHalfSplit::Split split =
        NumberHalfSplit::SplitAt(context->pictures, context->half, glm::vec2(m_spriteButtonLayoutSpacing), m_correctSpriteButtonParent.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await NumberHalfSplit::MoveAndCountAsync(this, std::move(split));
    if (question) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reported last, so that the scene hears of the answer only once the split and the closing
    // effect have played.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberHalf::NumberHalf4

/*
 * Runs a question that draws a total as bundles and singles, hides the part beyond the left number
 * and asks for that missing addend on number buttons. SetupAsync picks the problem, clones the
 * pictures, splits them into a shown and a hidden part and stores both in an AnswerContext shared
 * by the buttons. A tap enters AnswerAsync. A wrong number is a miss and leaves the question as it
 * was, while the right one scales the hidden pictures in, counts the whole total and only then
 * reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber9/NumberAdditionHundred9Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber9 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionHundred9Controller, NumberAdditionHundred9Controller);


namespace {
// The first `count` pictures and the rest.
std::pair<HundredSteps::Pictures, HundredSteps::Pictures> Split(const HundredSteps::Pictures& pictures, int count) {
    // The count is clamped to 0 up to the size, which keeps the split point inside the vector: of
    // 7 pictures, a count of 9 gives all 7 and an empty rest, and a count of -1 gives none and all
    // 7.
    const auto at = pictures.begin() + std::min<std::ptrdiff_t>(std::max(count, 0), static_cast<std::ptrdiff_t>(pictures.size()));
    return {HundredSteps::Pictures(pictures.begin(), at), HundredSteps::Pictures(at, pictures.end())};
}
}  // namespace

std::vector<int> NumberAdditionHundred9Controller::ChoiceNumbers(const HundredSteps::Family& family, int rightNumber) {
    if (family.isRoundTen) return NumberAdditionRoundNumber::ChoiceNumbers(rightNumber, family.step, 2);
    return ChoiceNumbersCreator::Create(rightNumber, 5, 10, 3, 0);
}

Platform::Task<> NumberAdditionHundred9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    const HundredSteps::Family family = HundredSteps::FamilyOf(data.Row());
    // Held by value like the setup data, so its numbers can still be read after the picture load
    // suspends this coroutine.
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(data);
    // Shared ownership is needed because the buttons are tapped after this coroutine has ended;
    // each callback holds a reference to the same context.
    auto context = std::make_shared<AnswerContext>();
    context->correctNumber = problem.RightNumber();
    context->totalNumber = problem.TotalNumber();
    context->step = family.step;
    context->choiceNumbers = ChoiceNumbers(family, problem.RightNumber());
    context->workMixScene = data.WorkMixScene();

    const HundredSteps::Picture picture = co_await HundredSteps::ChoosePictureAsync(this, !family.isRoundTen);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    context->total = HundredSteps::CloneGroups(
        problem.TotalNumber(), family.step,
        {m_tenSpriteButtonSource.Get(), m_totalTenSpriteButtonParent.Get(), m_tenSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing},
        {m_oneSpriteButtonSource.Get(), m_totalOneSpriteButtonParent.Get(), m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing}, picture);
    // The left number's part shows; the rest waits at scale 0 (no carrying: the total's bundles beyond
    // the left number's are the round-ten second addend, its singles beyond the left's the one-digit one).
    std::tie(context->shown.tens, context->hidden.tens) = Split(context->total.tens, problem.LeftNumber() / family.step);
    // With step 10, 23 + 40 = 63 has 6 bundles and 3 singles: 2 bundles and 3 singles show, 4
    // bundles wait. In 42 + 5 = 47, 4 bundles and 2 singles show and 5 singles wait. A carrying
    // row such as 28 + 5 = 33 would break this: 2 bundles and all 3 singles would show, and the
    // hidden part would be 1 bundle instead of 5 singles.
    std::tie(context->shown.ones, context->hidden.ones) = Split(context->total.ones, problem.LeftNumber() % family.step);
    // Only the scale changes, so the hidden pictures keep their places in the total's layout and
    // appear there when they are scaled in.
    for (const HundredSteps::Pictures* hidden : {&context->hidden.tens, &context->hidden.ones})
        for (SpriteButtonWithNumberSimple* picture : *hidden) picture->GetNode()->SetLocalScale({0, 0, 1});

    // The index a button reports is a position in choiceNumbers, so that list must keep its order
    // once the buttons exist.
    CountingChoice::CloneChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonLayoutSpacing,
                              [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });

    const int total = problem.TotalNumber();
    // The title names the picture, so it can be set only after the picture has been chosen.
    data.SetRowTitle({{"picture", picture.name, picture.voiceFileName}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});
}

Platform::Task<> NumberAdditionHundred9Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button) {
    // The local lives until the coroutine ends, across every await below, so the block covers the
    // whole reveal and count and not just the first moment of the tap.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    // Only the shown pictures react here; the hidden ones are still at scale 0, also when the
    // number is right.
    CountingChoice::PlayCorrectIncorrect(button, {context->shown.tens, context->shown.ones}, isCorrect);
    // Nothing in the context has changed at this point, so the same buttons and pictures serve the
    // next try.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Bundles come in before singles, each list only if it has pictures: 23 + 40 scales in 4
    // bundles and skips the singles, 42 + 5 does the reverse. The last argument is what one
    // picture is worth, the step for a bundle and 1 for a single.
    if (!context->hidden.tens.empty())
        co_await SpriteButtonWithNumberSimpleExtensionMethods::PlayScaleInSequenceAsync(context->hidden.tens, this, context->step);
    if (!context->hidden.ones.empty()) co_await SpriteButtonWithNumberSimpleExtensionMethods::PlayScaleInSequenceAsync(context->hidden.ones, this, 1);
    co_await CountingChoice::CorrectDelayAsync(this);
    // The count runs over total, which holds the shown and the hidden pictures together, so it has
    // to follow the reveal or it would pass over pictures still at scale 0.
    co_await NumberTensAndOnes::CountAsync(this, scene, context->total.tens, context->total.ones, context->step);
    // The left number gives way to the total, so after 23 + 40 the text changes from 23 to 63.
    CountingChoice::ShowNumber(m_leftNumberText.Get(), context->totalNumber);
    if (Platform::TextBase* text = m_leftNumberText.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text->AsComponent());
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber9

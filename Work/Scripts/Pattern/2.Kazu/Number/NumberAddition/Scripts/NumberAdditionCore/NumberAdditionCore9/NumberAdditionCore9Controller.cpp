/*
 * Runs a question that asks how many more make the total: the left number's pictures are visible,
 * the missing ones wait at scale zero in the same grid, and the buttons offer numbers to tap. The
 * one-argument SetupAsync goes through the row picker, while the four-argument one builds the
 * screen and fills an AnswerContext that the button callbacks share with AnswerAsync. A wrong tap
 * reports a miss and stops there; the right one reveals the hidden pictures, counts them all and
 * then reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore9/NumberAdditionCore9Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionChoices.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAddition2Digit::NumberAdditionCore9 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore9Controller, NumberAdditionCore9Controller);

// The row plays no part: the choices follow from the problem alone. They are built around the
// right number because SetupAsync takes that same number as the correct answer.
std::vector<int> NumberAdditionCore9Controller::ChoiceNumbers(const WorkRow& /*row*/, const WorkNumberAddition1PatternMaster& problem) {
    return NumberAdditionChoices::RightUpToTotal(problem.TotalNumber(), problem.RightNumber());
}

Platform::Task<> NumberAdditionCore9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

Platform::Task<> NumberAdditionCore9Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                           std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    
    auto context = std::make_shared<AnswerContext>();
    // The parameter is empty after this move, so later code has to read the choices from the
    // context.
    context->choiceNumbers = std::move(choiceNumbers);
    context->correctNumber = patternMaster.RightNumber();
    context->workMixScene = setupData.WorkMixScene();
    context->numberEffectSpeedType = numberEffectSpeedType;
    context->totalNumber = patternMaster.TotalNumber();

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), patternMaster.LeftNumber());

    context->spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), patternMaster.TotalNumber(), nullptr, m_spriteButtonColumn,
                                                  m_spriteButtonLayoutSpacing, picture.sprite);
    // One picture is requested per unit of the total, left part first: with 3 and a total of 5,
    // indices 0 to 2 are left and 3 to 4 right. The min keeps the split from running past the end
    // when the left number exceeds the total.
    const auto split = context->spriteButtons.begin() + std::min(patternMaster.LeftNumber(), patternMaster.TotalNumber());
    context->leftSpriteButtons.assign(context->spriteButtons.begin(), split);
    context->rightSpriteButtons.assign(split, context->spriteButtons.end());
    // Scaling to zero instead of cloning later keeps the grid places laid out for the full total,
    // so nothing shifts when these pictures appear.
    for (SpriteButtonWithNumberSimple* hidden : context->rightSpriteButtons) hidden->GetNode()->SetLocalScale({0, 0, 1});

    // The index passed to the callback is a position in choiceNumbers, so that list must keep the
    // order used here. Capturing the shared_ptr keeps the context alive after setup has ended.
    CountingChoice::CloneChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonLayoutSpacing,
                              [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });

    const int total = patternMaster.TotalNumber();
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});
}

Platform::Task<> NumberAdditionCore9Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button) {
    
    // Held in the coroutine frame, so it lasts across every co_await below until the coroutine
    // ends, on a miss as well.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    // Just the left pictures react, as the right ones are still at scale zero.
    CountingChoice::PlayCorrectIncorrect(button, {context->leftSpriteButtons}, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Awaited before the count, which runs over left and right pictures together and needs them
    // all visible.
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlayScaleInSequenceAsync(context->rightSpriteButtons, this);
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await CountingChoice::CountUpAsync(this, context->spriteButtons, context->numberEffectSpeedType);
    // The text that showed the left number now shows the total, for example 3 becomes 5.
    CountingChoice::ShowNumber(m_leftNumberText.Get(), context->totalNumber);
    if (Platform::TextBase* text = m_leftNumberText.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(text->AsComponent());
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAddition2Digit::NumberAdditionCore9

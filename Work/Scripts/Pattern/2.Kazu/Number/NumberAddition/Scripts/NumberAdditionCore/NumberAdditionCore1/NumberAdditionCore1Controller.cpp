/*
 * Builds a screen of two picture groups with their counts and a set of number buttons, then judges
 * each tap. The one-argument SetupAsync passes the work to NumberAdditionRowPicker, while the
 * longer overload lays out a given problem with given choices. Everything a tap needs sits in one
 * shared AnswerContext, filled before the picture load and completed with the cloned pictures
 * before the buttons exist. A wrong tap ends in a miss and leaves the buttons in place; the right
 * one gathers both groups, counts them and answers the scene last.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore1/NumberAdditionCore1Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore1Controller, NumberAdditionCore1Controller);

namespace {
// Pictures per row in a group, so 7 pictures take a row of 5 and a row of 2. FitGroup and
// ClonePictures must get the same value, or the size would be worked out for another grid than the
// one drawn.
constexpr int kGroupColumn = 5;
}

std::vector<int> NumberAdditionCore1Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    return ChoiceNumbersCreator::Create(problem.TotalNumber(), 5, row.Int("choices_below"), 3, 0);
}

Platform::Task<> NumberAdditionCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

Platform::Task<> NumberAdditionCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                           std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    // Shared, because the button callbacks run after this coroutine has ended and its locals are
    // gone.
    auto context = std::make_shared<AnswerContext>();
    // The order is kept from here on: a button reports its index, and AnswerAsync looks the number
    // up in this list.
    context->choiceNumbers = std::move(choiceNumbers);
    context->correctNumber = patternMaster.TotalNumber();
    context->totalNumber = patternMaster.TotalNumber();
    // A plain pointer that the context does not own, so the scene has to outlive the buttons.
    context->workMixScene = setupData.WorkMixScene();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);

    CountingChoice::ShowNumber(m_leftNumberText.Get(), patternMaster.LeftNumber());
    CountingChoice::ShowNumber(m_rightNumberText.Get(), patternMaster.RightNumber());

    // Each group is fitted by its own count, so an uneven problem such as 2 + 9 may end with two
    // different picture sizes.
    CountingChoice::FitGroup(m_leftSpriteButtonParent.Get(), patternMaster.LeftNumber(), kGroupColumn, m_spriteButtonLayoutSpacing, m_spriteButtonGroupArea);
    CountingChoice::FitGroup(m_rightSpriteButtonParent.Get(), patternMaster.RightNumber(), kGroupColumn, m_spriteButtonLayoutSpacing, m_spriteButtonGroupArea);
    context->leftSpriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), patternMaster.LeftNumber(), m_leftSpriteButtonParent.Get(), kGroupColumn,
                                                      m_spriteButtonLayoutSpacing, picture.sprite);
    context->rightSpriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), patternMaster.RightNumber(), m_rightSpriteButtonParent.Get(),
                                                       kGroupColumn, m_spriteButtonLayoutSpacing, picture.sprite);

    // Made after both picture lists are stored, since a tap reads them from the context. The
    // callback holds the context itself but just a plain pointer to this controller.
    m_numberButtons = CountingChoice::CloneChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonLayoutSpacing,
                                                [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });

    // The title names the picture, so it can be set only once the load has chosen one.
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}});
}

// Judges one tap. The context comes by value, so this coroutine keeps it alive through its waits.
// For 3 + 4, a tap on 6 stops at the miss, and a tap on 7 runs through to the scene's answer.
Platform::Task<> NumberAdditionCore1Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button) {
    // A local of the coroutine: it lives across each co_await below and is released at either way
    // out, so a second tap cannot start another answer during the animation.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    // at() throws on an index outside the choices instead of reading past the list.
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    CountingChoice::PlayCorrectIncorrect(button, {context->leftSpriteButtons, context->rightSpriteButtons}, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(context->leftSpriteButtons);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(context->rightSpriteButtons);
    // Left pictures come before right ones, so the count runs on from one group into the other: 3
    // + 4 hands over 7 pictures, which matches totalNumber. With the default column count they
    // form rows of 5 and 2.
    const CountingChoice::Gather gather =
        CountingChoice::GatherInto(m_tweenFadeInOneShot.Get(), nullptr, CountingChoice::Concat({context->leftSpriteButtons, context->rightSpriteButtons}), context->totalNumber,
                          m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    co_await CountingChoice::DelayGatherAndCountAsync(this, gather, context->numberEffectSpeedType);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Comes after the count and the closing delay, so the scene does not move on while the
    // pictures are still being counted.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore1

/*
 * Builds a screen that shows an addition as three groups of pictures and judges the number the
 * child taps. Setup draws a problem, or takes one handed in, and puts what the answer needs into a
 * shared Context, which the number buttons' click handler captures. A tap then works from that
 * Context alone: a wrong number reports a miss and ends there, while a right one gathers and
 * counts the pictures before the scene gets its answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore1/NumberAdditionThreeCore1Controller.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeScreen.h"

namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionThreeCore1Controller, NumberAdditionThreeCore1Controller);

namespace Screen = NumberAdditionThree::Screen;

Platform::Task<> NumberAdditionThreeCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Default limits: this screen needs no neighbouring problem and puts no bound of its own on
    // the total.
    const NumberAdditionThree::Problem& problem = NumberAdditionThree::GetFormulaMaster(setupData);
    co_await SetupAsync(setupData, problem, setupData.Row().Int("max_number"));
}

Platform::Task<> NumberAdditionThreeCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& problem,
                                                                int maxNumber) {
    // Copies: the caller's records need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    // The addends and the result are read before the first co_await, because problem is only a
    // reference; nothing after the picture load touches it.
    const std::array<int, 3> addends = Screen::Addends(problem);
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->correctNumber = problem.ResultNumber();

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    // With a result of 9 and maxNumber 11 the wrong numbers come from 7, 8 and 10, since 11 is not
    // below the bound; two of them join the 9.
    context->choiceNumbers = NumberAdditionThree::ChoiceNumbers(context->correctNumber, maxNumber);

    Screen::ShowCounts({m_firstNumberText.Get(), m_secondNumberText.Get(), m_thirdNumberText.Get()}, addends);
    context->groups = Screen::CloneGroups(m_spriteButtonSource.Get(),
                                          {m_firstSpriteButtonParent.Get(), m_secondSpriteButtonParent.Get(), m_thirdSpriteButtonParent.Get()}, addends,
                                          m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);

    // Comes after the groups are filled, because a tap reads all three. The handler gets an index
    // into choiceNumbers, so that list must keep its order from here on; the captured shared_ptr
    // keeps the Context alive once setup has returned.
    m_numberButtons = CountingChoice::CloneChoiceButtons(m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonLayoutSpacing,
                                                [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}});
}

Platform::Task<> NumberAdditionThreeCore1Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // A local of the coroutine, so it lives across the awaits below until either return.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    // at() throws for an index outside the choice list instead of reading past it.
    const int number = context->choiceNumbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == context->correctNumber;
    CountingChoice::PlayNumberAndChime(this, scene, number, isCorrect);
    CountingChoice::PlayCorrectIncorrect(button, {context->groups[0], context->groups[1], context->groups[2]}, isCorrect);
    // The Context is left unchanged by a miss, so a later tap is judged by the same numbers.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    for (const auto& group : context->groups) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(group);
    const Screen::FrameGather frame{m_tweenFadeInOneShot.Get(), m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale};
    // Joined in the order first, second, third, so 2 + 3 + 4 gives one list of nine pictures with
    // each group still together.
    const CountingChoice::Pictures pictures = CountingChoice::Concat({context->groups[0], context->groups[1], context->groups[2]});
    co_await Screen::GatherIntoFrameAndCountAsync(this, frame, pictures, context->correctNumber);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Last and awaited: the scene hears of the right answer only after the count and the delay are
    // over.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore1

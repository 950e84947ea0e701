/*
 * Builds a yes-or-no question about whether three picture groups make a named total, and judges
 * the reply. Setup draws a problem and a near miss, and a coin decides whose groups are shown,
 * while the title keeps to the first problem's result. Both buttons share one Context and differ
 * only in the flag they pass. The judgement compares the sum of the shown groups with the title's
 * number, so the coin itself need not be stored.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/NumberAdditionThreeCore3/NumberAdditionThreeCore3Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeScreen.h"

namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionThreeCore3Controller, NumberAdditionThreeCore3Controller);

namespace Screen = NumberAdditionThree::Screen;

Platform::Task<> NumberAdditionThreeCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    NumberAdditionThree::Limits limits;
    // Asks the task check to make sure that a problem one more or one less exists for each total;
    // without that, OtherRow could find none and throw.
    limits.needsNeighbour = true;
    const NumberAdditionThree::Problem& correct = NumberAdditionThree::GetFormulaMaster(setupData, limits);
    // For a result of 12 this is a problem that makes 11 or 13, so the wrong groups are off by one
    // picture.
    const NumberAdditionThree::Problem& incorrect =
        NumberAdditionThree::OtherRow(setupData.Tables().GetObject<NumberAdditionThree::Problems>("problems"), correct.ResultNumber());
    // The coin is thrown here and not in the overload below, so a caller of that one can choose
    // which groups appear.
    co_await SetupAsync(setupData, correct, incorrect, Sorvel::RandomUtils::FalseOrTrue());
}

Platform::Task<> NumberAdditionThreeCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& correct,
                                                                const NumberAdditionThree::Problem& incorrect, bool isShowCorrect) {
    // Tested before anything is built, because the code below indexes entries 0 to 2 of both
    // lists. Further entries are ignored.
    if (m_spriteButtonParents.size() < 3 || m_numberTexts.size() < 3)
        throw Platform::InvalidOperationException("three-number yes or no: the template needs three group parents and three count texts");
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    // Only the groups follow isShowCorrect; the title's number comes from correct in both cases.
    // Both problems are read here, before the first co_await, and not after it.
    context->shown = Screen::Addends(isShowCorrect ? correct : incorrect);
    context->titleNumber = correct.ResultNumber();

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    context->groups = Screen::CloneGroups(m_spriteButtonSource.Get(),
                                          {m_spriteButtonParents[0].Get(), m_spriteButtonParents[1].Get(), m_spriteButtonParents[2].Get()},
                                          context->shown, m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);
    Screen::ShowCounts({m_numberTexts[0].Get(), m_numberTexts[1].Get(), m_numberTexts[2].Get()}, context->shown);

    // Plain local pointers, so that each handler can capture its own button and pass it on for the
    // feedback.
    ButtonEvent* yes = m_yesButton.Get();
    ButtonEvent* no = m_noButton.Get();
    // The click handler does not wait for the answer, so the task is let go with Forget.
    yes->SetOnClick([this, context, yes] { AnswerAsync(context, true, yes).Forget(); });
    no->SetOnClick([this, context, no] { AnswerAsync(context, false, no).Forget(); });

    const int total = context->titleNumber;
    // The total named and voiced is the title's number, even when the groups shown make a
    // different one.
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}, {"total", std::to_string(total), CountingChoice::NumberVoice(total)}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{yes, no});
}

Platform::Task<> NumberAdditionThreeCore3Controller::AnswerAsync(std::shared_ptr<Context> context, bool isYes, ButtonEvent* button) {
    // Lives until the coroutine returns, by whichever of the exits below.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    const int sum = context->shown[0] + context->shown[1] + context->shown[2];
    // Right when the reply agrees with the comparison. Groups of 3, 4 and 4 make 11; under a title
    // of 12 the comparison is false, so "no" is right and "yes" is a miss.
    const bool isCorrect = isYes == (sum == context->titleNumber);
    // Ends the spoken title first, so it does not talk over the answer's voice.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    CountingChoice::PlayCorrectIncorrect(button, {context->groups[0], context->groups[1], context->groups[2]}, isCorrect);
    // Wrapped before the await because a raw pointer could not show afterwards that the button has
    // gone; the test below relies on it.
    const Platform::Ref<ButtonEvent> pressed(button);
    // Awaited for right and wrong replies alike, so a miss too is reported only after it.
    co_await VoicePlayer::PlayAsync(this, WorkTexts::Shipped(isYes ? "answer.yes" : "answer.no").voice);
    // The buttons go while the voice starts when the child leaves the work: nothing is left to answer.
    if (!pressed.Get()) co_return;
    // Nothing is gathered on a miss, so the groups stay in place.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    const Screen::FrameGather frame{m_tweenFadeInOneShot.Get(), m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale};
    // These are the shown groups, so after a right "no" to 12 the list may hold 11 or 13 pictures.
    const CountingChoice::Pictures pictures = CountingChoice::Concat({context->groups[0], context->groups[1], context->groups[2]});
    // The pace follows the number the title names; the count ends on the shown total.
    co_await Screen::GatherIntoFrameAndCountAsync(this, frame, pictures, context->titleNumber);
    // Leaves a pause between the end of the count and the report to the scene.
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore3

/*
 * Runs a question with three groups of one picture whose total is typed on a keypad. Setup draws a
 * problem, or takes one from the caller, shows the counts, clones the groups and connects the
 * keypad to AnswerAsync through a shared Context. A wrong entry clears the keypad and counts a
 * miss, leaving the groups in place for another try. The right entry gathers all pictures into one
 * frame, counts them and then reports the answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCarryUp/NumberAdditionThreeCarryUp4/NumberAdditionThreeCarryUp4Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeScreen.h"

namespace MyProject::NumberAdditionThreeCarryUp::NumberAdditionThreeCarryUp4 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionThreeCarryUp4Controller, NumberAdditionThreeCarryUp4Controller);

namespace Screen = NumberAdditionThree::Screen;

// Draws the problem from the row's tables and leaves the rest to the overload, which a caller that
// already has a problem can use directly.
Platform::Task<> NumberAdditionThreeCarryUp4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupAsync(setupData, NumberAdditionThree::GetFormulaMaster(setupData));
}

Platform::Task<> NumberAdditionThreeCarryUp4Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& problem) {
    // The copy lives in the coroutine frame and stays usable after the picture load. The problem
    // needs no copy, because its numbers are all read before that load.
    const WorkMixPatternSetupData data = setupData;
    const std::array<int, 3> addends = Screen::Addends(problem);
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->correctNumber = problem.ResultNumber();

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    Screen::ShowCounts({m_firstNumberText.Get(), m_secondNumberText.Get(), m_thirdNumberText.Get()}, addends);
    // Parents, addends and the texts above share one order, first to third; swapping entries in
    // just one of them would put a count beside the wrong group.
    context->groups = Screen::CloneGroups(m_spriteButtonSource.Get(),
                                          {m_firstSpriteButtonParent.Get(), m_secondSpriteButtonParent.Get(), m_thirdSpriteButtonParent.Get()}, addends,
                                          m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);
    // Connected only after the groups are stored, since AnswerAsync indexes all three of them.
    m_numberKeypad->SetupAsyncEnd(context->correctNumber, [this, context](int number) { return AnswerAsync(context, number); });
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}});
}

Platform::Task<> NumberAdditionThreeCarryUp4Controller::AnswerAsync(std::shared_ptr<Context> context, int number) {
    // Held to the end of the coroutine, so the block spans the gather and the count as well.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    // The entry is spoken before it is judged, so a wrong number is heard too.
    VoiceUtils::Play(this, number, context->scene);
    const bool isCorrect = number == context->correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    CountingChoice::PlayCorrectIncorrect(m_numberKeypad.Get(), {context->groups[0], context->groups[1], context->groups[2]}, isCorrect);
    if (!isCorrect) {
        // Without this the next digits would follow the rejected entry.
        m_numberKeypad->Clear();
        scene.Miss();
        co_return;
    }

    for (const auto& group : context->groups) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(group);
    const Screen::FrameGather frame{m_tweenFadeInOneShot.Get(), m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale};
    // The groups are joined first to third: 8 + 5 + 4 gives 17 pictures, which fill rows of 6, 6
    // and 5 in a frame of 6 columns. The number passed on below is also 17, which is above 10 and
    // so selects the fast count.
    const CountingChoice::Pictures pictures = CountingChoice::Concat({context->groups[0], context->groups[1], context->groups[2]});
    co_await Screen::GatherIntoFrameAndCountAsync(this, frame, pictures, context->correctNumber);
    co_await CountingChoice::CorrectDelayAsync(this);
    // Reported last, once the count and the closing pause are over.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionThreeCarryUp::NumberAdditionThreeCarryUp4

/*
 * Runs a yes-or-no exercise: two groups of pictures are shown with a number, and the child says
 * whether the groups make it together. SetupAsync stores the numbers in a shared AnswerContext,
 * clones both groups and wires the two buttons to AnswerAsync. An answer is judged at once, but a
 * miss is reported or the gathering started only after the spoken yes or no. A right answer
 * gathers and counts all the pictures before the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore2/NumberAdditionCore2Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore2 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore2Controller, NumberAdditionCore2Controller);

namespace {
// Gives null for an index past the end as well as for an unset reference, so a list with fewer
// than two entries is not read out of bounds.
template <class T>
T* At(const std::vector<Platform::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

Platform::Task<> NumberAdditionCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The problem and the number asked about are drawn together. shown stays in this frame over
    // the co_await, so the reference to its problem holds during the setup.
    const NumberAdditionRowPicker::ShownSum shown = NumberAdditionRowPicker::PickShownSum(setupData);
    co_await SetupAsync(setupData, shown.problem, shown.total, NumberAdditionRowPicker::Speed(setupData.Row()));
}

Platform::Task<> NumberAdditionCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                                           int totalNumber, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<AnswerContext>();
    // Both addends are copied before the first co_await; patternMaster is not read after it.
    context->leftNumber = patternMaster.LeftNumber();
    context->rightNumber = patternMaster.RightNumber();
    context->totalNumber = totalNumber;
    context->workMixScene = setupData.WorkMixScene();
    context->numberEffectSpeedType = numberEffectSpeedType;

    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    // Index 0 is the left group and 1 the right one, in the counts, the parents, the texts and
    // spriteButtonsArray alike.
    const int counts[] = {context->leftNumber, context->rightNumber};
    for (size_t k = 0; k < 2; ++k) {
        context->spriteButtonsArray.push_back(CountingChoice::ClonePictures(m_spriteButtonSource.Get(), counts[k], At(m_spriteButtonParents, k), m_spriteButtonColumn,
                                                                   m_spriteButtonLayoutSpacing, picture.sprite));
        CountingChoice::ShowNumber(At(m_numberTexts, k), counts[k]);
    }

    ButtonEvent* yes = m_yesButton.Get();
    ButtonEvent* no = m_noButton.Get();
    yes->SetOnClick([this, context, yes] { AnswerAsync(context, true, yes).Forget(); });
    no->SetOnClick([this, context, no] { AnswerAsync(context, false, no).Forget(); });

    // The title names the number asked about, which can differ from the sum of the groups.
    data.SetRowTitle({{"picture", picture.row->Name(), picture.row->VoiceFileName()}, {"total", std::to_string(totalNumber), CountingChoice::NumberVoice(totalNumber)}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{yes, no});
}

Platform::Task<> NumberAdditionCore2Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, bool isYes, ButtonEvent* button) {
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    const bool isSum = context->leftNumber + context->rightNumber == context->totalNumber;
    // Yes is right when the sum matches and no is right when it does not: for 3 and 4 with 8
    // asked, isSum is false, so no (false == false) is correct.
    const bool isCorrect = isYes == isSum;
    // The title's speech is stopped first, so it does not run on under the sound and the spoken
    // answer.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    CountingChoice::PlayCorrectIncorrect(button, context->spriteButtonsArray, isCorrect);
    // A Ref instead of the bare pointer, because the button can be destroyed during the voice and
    // only the Ref shows that afterwards. The scene and the members of this controller are used
    // again only past that check.
    const Platform::Ref<ButtonEvent> pressed(button);
    co_await VoicePlayer::PlayAsync(this, WorkTexts::Shipped(isYes ? "answer.yes" : "answer.no").voice);
    // The task's buttons go while the voice speaks when the child leaves the work: nothing is left to answer.
    if (!pressed.Get()) co_return;
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The count gathered is the true sum, not the number asked about. After a correct no to 3 and
    // 4 with 8 asked, 7 pictures are gathered and counted.
    const CountingChoice::Gather gather =
        CountingChoice::GatherInto(m_tweenFadeInOneShot.Get(), nullptr, CountingChoice::Concat(context->spriteButtonsArray), context->leftNumber + context->rightNumber,
                          m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale);
    co_await CountingChoice::DelayGatherAndCountAsync(this, gather, context->numberEffectSpeedType);
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore2

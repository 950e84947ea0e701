/*
 * Runs the picture subtraction screen from setup to the reported answer. SetupAsync draws the
 * problem, loads picture and voices, fills the texts and pictures, and hands the choice buttons a
 * callback into AnswerAsync. A shared Context carries the drawn numbers from one to the other.
 * AnswerAsync judges the tap, and on the right choice plays the effect and then tells the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract1/NumberSubtract1Controller.h"
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractPictureChoices.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractTaskRow.h"

namespace MyProject::NumberSubtract {

PLATFORM_REGISTER_COMPONENT(NumberSubtract1Controller, NumberSubtract1Controller);

// Throws unless exactly three buttons are set, so SetupAsync can pair them with the three choices
// by index.
std::vector<NumberButton*> NumberSubtract1Controller::NumberButtons() const {
    return NumberSubtractPictureChoices::ChoiceButtons(m_numberButtons, "the picture subtraction screen");
}

// A coroutine that still reads setupData after its awaits, so the caller must keep that object
// alive until the task has finished.
Platform::Task<> NumberSubtract1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtraction1Master& row = NumberSubtractTaskRow::Find(setupData.Tables().Get<WorkNumberSubtraction1Master>("tasks"),
                                                                          setupData.Row().TablePath("tasks"), setupData.TaskId());
    // Shared, because the button callbacks and a running AnswerAsync need the problem after this
    // coroutine has ended.
    auto context = std::make_shared<Context>(NumberSubtractPictureChoices::PickProblem(row.CorrectCounts(), row.FirstCounts(), setupData.WorkMixScene()));
    std::vector<NumberButton*> buttons = NumberButtons();

    const CommonSpriteMaster* picture = &NumberSubtractPictureChoices::PickPicture();
    // The effect's two sign voices are loaded with the picture, so the formula is read without a gap.
    auto sprite = CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    // Both load calls are made before the first co_await, and both are awaited before anything is
    // shown.
    auto voices = VoicePlayer::LoadAsync(this, std::vector<std::string>{WorkTexts::Shipped("formula.minus").voice, WorkTexts::Shipped("formula.equal").voice});
    co_await voices;
    const std::shared_ptr<Platform::Sprite> loaded = co_await sprite;

    setupData.SetRowTitle({});
    CountingChoice::ShowNumber(m_firstText.Get(), context->firstNumber);
    m_firstSpriteButtonLayout->Setup(context->firstNumber, loaded);
    CountingChoice::ShowNumber(m_secondText.Get(), context->secondNumber);
    // The callback's index is the place in context->choices. Capturing the context by value keeps
    // it alive as long as the callback exists.
    NumberAdditionSharedSteps::SetupChoiceButtons(buttons, context->choices,
                                                  [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, false);
}

Platform::Task<> NumberSubtract1Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // A local of the coroutine, so it lasts through the whole effect and is released on the early
    // return too.
    auto block = TapBlocker::Block("NumberSubtract1.Answer");
    const int number = context->choices[static_cast<size_t>(index)];
    // The same list goes to the judging step and to the effect, so both act on the pictures that
    // Setup made.
    const std::vector<SpriteButtonWithNumberSimple*> pictures = m_firstSpriteButtonLayout->SpriteButtons();
    // A wrong choice ends here: the scene is not told, and the context stays as it was for the
    // next tap.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, number, context->correctCount, button, pictures,
                                                              m_totalText->AsComponent()))
        co_return;
    NumberAdditionSharedSteps::ShowRightChoice(button, m_totalText.Get(), context->correctCount);
    // Here the answer slot hops with the button and the pictures; the shared step only ended its shakes.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_totalText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited to its end, so the button hops after the remaining pictures have been counted.
    co_await m_tweenCorrect->PlayAsync(context->firstNumber, context->secondNumber, pictures);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_answerDelay);
    // Comes last because the answer is reported once the effect and the final pause are over.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtract

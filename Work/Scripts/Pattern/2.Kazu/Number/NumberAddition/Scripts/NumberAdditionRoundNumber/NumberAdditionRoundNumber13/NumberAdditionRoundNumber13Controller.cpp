/*
 * Sets up one tens-and-ones addition problem, judges the child's tap, then reads the formula,
 * gathers the pictures and counts them. Setup awaits the shared task first, because the choices,
 * labels, pictures and title are derived from it, and keeps the results in a shared context
 * captured by the button callback. A tap runs the answer step, which stops early on a wrong
 * choice. On a right one it drives the reading, gathering and counting steps, and reports to the
 * scene last. Two flags choose the variant: round tens or up to a hundred, and sum or missing
 * addend.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber13/NumberAdditionRoundNumber13Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviourExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber13/NumberAdditionHundredTask.h"

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber13 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionRoundNumber13Controller, NumberAdditionRoundNumber13Controller);

using Pictures = CountingChoice::Pictures;

// State of one problem: SetupAsync fills it, and the answer steps then read it through const
// references. The button callback shares ownership, so it outlives the setup coroutine.
struct NumberAdditionRoundNumber13Controller::Context {
    HundredTask::Task task;
    bool isSum = false;
    // For 43 + 5 = 48 this is 48 when the sum is asked and 5 when the addend is asked.
    int correctNumber = 0;
    std::vector<int> choiceNumbers;
    IWorkMixScene* scene = nullptr;
    Pictures leftTens;
    Pictures leftOnes;
    // Round tens: pictures of ten; up to a hundred: ones.
    Pictures rights;
    // What gathers and is counted: round tens all pictures of ten, left ones first; up to a hundred the
    // left tens, and the left ones followed by the right ones.
    Pictures Tens() const {
        if (!task.isRoundTen) return leftTens;
        // Copies the list of pointers, not the pictures, so appending here leaves leftTens as it
        // was.
        Pictures out = leftTens;
        out.insert(out.end(), rights.begin(), rights.end());
        return out;
    }
    Pictures Ones() const {
        Pictures out = leftOnes;
        // For 43 + 5 the list holds the three left ones, then the five right ones. With round tens
        // leftOnes has no pictures, as the left number is a whole ten.
        if (!task.isRoundTen) out.insert(out.end(), rights.begin(), rights.end());
        return out;
    }
};

// Draws the task, derives the right answer and the choices from it, then fills the labels, clones
// the pictures and makes the buttons.
Platform::Task<> NumberAdditionRoundNumber13Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A reference parameter is not kept alive by a coroutine, so the copy in its frame serves the
    // uses after the co_await.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->isSum = data.Row().Is("layout", "24");
    context->task = co_await HundredTask::BeginAsync(this, data);
    const HundredTask::Task& task = context->task;
    const int step = task.step;
    context->correctNumber = context->isSum ? task.totalNumber : task.rightNumber;
    const int correct = context->correctNumber;
    if (task.isRoundTen) {
        // The missing addend may be any other ten (a spread of nine reaches them all).
        context->choiceNumbers = NumberAdditionRoundNumber::ChoiceNumbers(correct, step, context->isSum ? 2 : 9);
    } else if (context->isSum) {
        // A total of 47 gives decade 40, so the bounds passed are 50 and 40, where the addend case
        // below passes 10 and 0. The choices thus follow the decade of the sum.
        const int decade = correct / 10 * 10;
        context->choiceNumbers = ChoiceNumbersCreator::Create(correct, 5, decade + 10, 3, decade);
    } else {
        context->choiceNumbers = ChoiceNumbersCreator::Create(correct, 5, 10, 3, 0);
    }

    CountingChoice::ShowNumber(m_leftNumberText.Get(), task.leftNumber);
    if (context->isSum) CountingChoice::ShowNumber(m_rightNumberText.Get(), task.rightNumber);
    else CountingChoice::ShowNumber(m_totalNumberText.Get(), task.totalNumber);

    // A left number of 43 gives 43 / 10 = 4 pictures of ten here and 43 % 10 = 3 ones below.
    context->leftTens = CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), task.leftNumber / step, m_leftTenSpriteButtonParent.Get(),
                                             m_tenSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, task.tenSprite);
    context->leftOnes = CountingChoice::ClonePictures(m_oneSpriteButtonSource.Get(), task.leftNumber % step, m_leftOneSpriteButtonParent.Get(),
                                             m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing, task.oneSprite);
    // Round tens divide by the step, so 20 becomes two pictures. Up to a hundred the right number
    // is itself the count of ones, which BeginAsync keeps from carrying.
    context->rights = task.isRoundTen
                          ? CountingChoice::ClonePictures(m_tenSpriteButtonSource.Get(), task.rightNumber / step, m_rightSpriteButtonParent.Get(),
                                                 m_tenSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, task.tenSprite)
                          : CountingChoice::ClonePictures(m_oneSpriteButtonSource.Get(), task.rightNumber, m_rightSpriteButtonParent.Get(),
                                                 m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing, task.oneSprite);
    // The missing group appears only with its number.
    if (!context->isSum) Sorvel::CacheableBehaviourExtensionMethods::SetLocalScale(context->rights, 0.0f);

    // The callback's index picks from choiceNumbers, so the buttons and that list must keep the
    // same order. Capturing the shared pointer keeps the context alive for later taps.
    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), context->choiceNumbers, m_numberButtonColumn, m_numberButtonLayoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    data.SetRowTitle({{"total", std::to_string(task.totalNumber), VoiceUtils::GetVoiceFileName(task.totalNumber)}});
}

// Runs once per tap; context is taken by value, so this coroutine's frame holds its own share
// while the steps below use references to it.
Platform::Task<> NumberAdditionRoundNumber13Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // Kept as a local so that it lasts across the awaits, until the early return or the end of the
    // answer.
    auto block = TapBlocker::Block("NumberAdditionRoundNumber13.Answer");
    const Context& c = *context;
    const int number = c.choiceNumbers[static_cast<size_t>(index)];
    // Round tens hop every bundle, the hidden ones too: they pop in hopping. The hidden singles stay still.
    Pictures feedback = c.leftTens;
    feedback.insert(feedback.end(), c.leftOnes.begin(), c.leftOnes.end());
    if (c.isSum || c.task.isRoundTen) feedback.insert(feedback.end(), c.rights.begin(), c.rights.end());
    // A false result ends this run before the answer is shown, the groups gather or the scene
    // hears of an answer.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, c.scene, number, c.correctNumber, button, feedback, m_questionText->AsComponent()))
        co_return;
    NumberAdditionSharedSteps::ShowRightChoice(button, m_questionText.Get(), number);
    if (c.task.isRoundTen) {
        CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(c.leftTens);
        // The missing group is left out here, as it is still at scale zero and is brought in by
        // the scale tween below.
        if (c.isSum) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(c.rights);
    }
    // Undoes the zero scale from SetupAsync, so that the missing group is seen before it joins the
    // gathering.
    if (!c.isSum) TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(c.rights);
    if (c.task.isRoundTen && !c.isSum && m_tweenSpriteCorrect) m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Of the four variants, this one finishes the reading before the pictures start to move.
    if (c.task.isRoundTen && !c.isSum) {
        co_await ReadFormulaAsync(c);
        co_await GatherAsync(c);
    } else {
        // The pictures travel while the formula is read.
        GatherAsync(c).Forget();
        co_await ReadFormulaAsync(c);
    }
    co_await CountAsync(c);
    // These hops come after the count so that they close it; here the tapped button joins in,
    // since it carries the missing number.
    if (!c.isSum && !c.task.isRoundTen) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(c.isSum ? m_questionText->AsComponent() : m_totalNumberText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await c.scene->Answer();
}

// Each part is awaited before the next, so the voices follow one another. The total is not read
// here: the count that comes after arrives at it.
Platform::Task<> NumberAdditionRoundNumber13Controller::ReadFormulaAsync(const Context& c) {
    const WorkText& sign = WorkTexts::Shipped(c.isSum ? "formula.plus" : "formula.and");
    const WorkText& equal = WorkTexts::Shipped(c.isSum ? "formula.equal" : "formula.make");
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_leftNumberText->AsComponent(), c.task.leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_signText->AsComponent(), sign.voice);
    // In the addend screen the question label stands in the place of the right number. In the sum
    // screen it is the result, so it does not hop here.
    const Platform::Component* right = c.isSum ? m_rightNumberText->AsComponent() : m_questionText->AsComponent();
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(right, c.task.rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), equal.voice);
}

// Reads the context before its one co_await and then works from its own gather value, so it can
// run unawaited beside the reading.
Platform::Task<> NumberAdditionRoundNumber13Controller::GatherAsync(const Context& c) {
    NumberTensAndOnes::Gather gather;
    gather.columns = m_correctSpriteButtonColumn;
    gather.tenParent = m_correctTenSpriteButtonParent.Get();
    gather.tens = c.Tens();
    gather.tenSpacing = m_correctTenSpriteButtonLayoutSpacing;
    gather.tenScale = m_correctTenSpriteButtonScale;
    gather.oneParent = m_correctOneSpriteButtonParent.Get();
    gather.ones = c.Ones();
    gather.oneSpacing = m_correctOneSpriteButtonLayoutSpacing;
    gather.oneScale = m_correctOneSpriteButtonScale;
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(gather.tens));
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(gather.ones));
    co_await NumberTensAndOnes::GatherAsync(this, gather);
}

Platform::Task<> NumberAdditionRoundNumber13Controller::CountAsync(const Context& c) {
    if (c.task.isRoundTen) {
        SpriteButtonWithNumberSimpleExtensionMethods::FastOptions options;
        // Each picture adds one step: 30 + 20 has five pictures, which count up to 50.
        options.addNumber = c.task.step;
        co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(c.Tens()), this,
                                                                                      options);
        co_return;
    }
    // The count speaks the total itself; the caller's hops follow it.
    co_await NumberTensAndOnes::CountAsync(this, *c.scene, c.leftTens, c.Ones(), c.isSum ? c.task.step : 10);
}

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber13

/*
 * Sets up and judges a yes-or-no addition task: two numbers are drawn as pictures, and the row
 * title states a total that may or may not be their sum. SetupAsync picks the problem, lets
 * StatedTotal decide which number to state, and keeps both with the cloned pictures in a shared
 * AnswerContext. The two button handlers hold that context and start AnswerAsync, which adds the
 * numbers again and compares the sum with the stated total. A wrong answer is a miss and leaves
 * the task open; a right one gathers and counts the pictures before the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber2/NumberAdditionHundred2Controller.h"
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber2 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionHundred2Controller, NumberAdditionHundred2Controller);


// A coin toss comes first, so the code below it runs on tails only. Round tens choose among
// neighbouring multiples of the step; the other family moves by one and is then held inside the
// real total's ten.
int NumberAdditionHundred2Controller::StatedTotal(const HundredSteps::Family& family, int realTotal) {
    if (Sorvel::RandomUtils::FalseOrTrue()) return realTotal;
    if (family.isRoundTen) {
        std::vector<int> near;
        // The candidates are 1 to 9 steps, so with a step of 10 this loop yields neither 0 nor
        // 100. A real total of 50 leaves 40 and 60, one of 90 leaves just 80.
        for (int k = 1; k <= 9; ++k) {
            const int multiple = k * family.step;
            if (multiple != realTotal && multiple >= realTotal - family.step && multiple <= realTotal + family.step) near.push_back(multiple);
        }
        return Sorvel::EnumerableExtensionMethods::ElementAtRandom(near, realTotal);
    }
    const int t = realTotal + Sorvel::RandomUtils::RandomAt(std::vector<int>{-1, 1});
    // d is where the real total's ten begins, such as 40 for 47; the result stays between d + 1
    // and d + 9.
    const int d = realTotal / 10 * 10;
    if (t > d + 9) return d + 9;
    // 40 moved down gives 39 and becomes 41. 41 moved down gives 40 and becomes 41 again, so yes
    // can be the right answer even after tails.
    if (t <= d) return d + 1;
    return t;
}

// The context is filled and the pictures are cloned before the buttons get their handlers, so a
// tap does not meet a half-built task.
Platform::Task<> NumberAdditionHundred2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    const HundredSteps::Family family = HundredSteps::FamilyOf(data.Row());
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(data);
    // Shared, because the click handlers and a running AnswerAsync still need it after this method
    // has returned.
    auto context = std::make_shared<AnswerContext>();
    context->leftNumber = problem.LeftNumber();
    context->rightNumber = problem.RightNumber();
    context->statedTotal = StatedTotal(family, problem.TotalNumber());
    context->step = family.step;
    context->workMixScene = data.WorkMixScene();

    // The flag is true for the up-to-hundred family, whose numbers can leave singles beside the
    // bundles.
    const HundredSteps::Picture picture = co_await HundredSteps::ChoosePictureAsync(this, !family.isRoundTen);
    const HundredSteps::Place oneLeft{m_oneSpriteButtonSource.Get(), m_leftOneSpriteButtonParent.Get(), m_oneSpriteButtonColumn,
                                      m_oneSpriteButtonLayoutSpacing};
    const HundredSteps::Place oneRight{m_oneSpriteButtonSource.Get(), m_rightOneSpriteButtonParent.Get(), m_oneSpriteButtonColumn,
                                       m_oneSpriteButtonLayoutSpacing};
    context->left = HundredSteps::CloneGroups(context->leftNumber, family.step,
                                              {m_tenSpriteButtonSource.Get(), m_leftTenSpriteButtonParent.Get(), m_tenSpriteButtonColumn,
                                               m_tenSpriteButtonLayoutSpacing},
                                              oneLeft, picture);
    context->right = HundredSteps::CloneGroups(context->rightNumber, family.step,
                                               {m_tenSpriteButtonSource.Get(), m_rightTenSpriteButtonParent.Get(), m_tenSpriteButtonColumn,
                                                m_tenSpriteButtonLayoutSpacing},
                                               oneRight, picture);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), context->leftNumber);
    CountingChoice::ShowNumber(m_rightNumberText.Get(), context->rightNumber);

    ButtonEvent* yes = m_yesButton.Get();
    ButtonEvent* no = m_noButton.Get();
    // The handlers differ in the answer they pass; the button goes along so that the feedback
    // plays on the one that was tapped.
    yes->SetOnClick([this, context, yes] { AnswerAsync(context, true, yes).Forget(); });
    no->SetOnClick([this, context, no] { AnswerAsync(context, false, no).Forget(); });

    // The title shows and speaks the stated total, not the sum, since that is the claim to be
    // judged.
    const int stated = context->statedTotal;
    data.SetRowTitle({{"picture", picture.name, picture.voiceFileName}, {"total", std::to_string(stated), CountingChoice::NumberVoice(stated)}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{yes, no});
}

// Taking context by value gives the coroutine its own share, which lasts through its waits.
Platform::Task<> NumberAdditionHundred2Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, bool isYes, ButtonEvent* button) {
    // As a local, the block holds across the waits and ends at whichever co_return is reached, so
    // the buttons can be tapped again after a wrong answer.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->workMixScene;
    const int total = context->leftNumber + context->rightNumber;
    // Yes is right when the sum and the stated total match, no when they differ. With 30 + 20 and
    // a stated 60 the inner comparison is false, so no gives false == false and counts as correct.
    const bool isCorrect = isYes == (total == context->statedTotal);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    CountingChoice::PlayCorrectIncorrect(button, {context->left.tens, context->left.ones, context->right.ones, context->right.tens}, isCorrect);
    // A raw pointer cannot tell after the wait whether its button still exists; the Ref taken
    // before the wait can.
    const Platform::Ref<ButtonEvent> pressed(button);
    co_await VoicePlayer::PlayAsync(this, WorkTexts::Shipped(isYes ? "answer.yes" : "answer.no").voice);
    // The task's buttons go while the voice speaks when the child leaves the work: nothing is left to answer.
    if (!pressed.Get()) co_return;
    // The miss is reported after the voice and the check above, so a child who leaves while the
    // voice speaks gets none.
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }

    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Both sides become one set of tens and one of ones: 30 + 20 in steps of 10 is three bundles
    // and two, gathered as five.
    const HundredSteps::Groups gathered = HundredSteps::Merge({context->left, context->right});
    co_await CountingChoice::CorrectDelayAsync(this);
    // Named before the await: a braced temporary in an awaited call is destroyed twice by the compiler.
    const NumberTensAndOnes::Gather gather{m_tweenFadeInOneShot.Get(), m_correctSpriteButtonColumn, m_correctTenSpriteButtonParent.Get(),
                                           gathered.tens, m_correctTenSpriteButtonLayoutSpacing, m_correctTenSpriteButtonScale,
                                           m_correctOneSpriteButtonParent.Get(), gathered.ones, m_correctOneSpriteButtonLayoutSpacing,
                                           m_correctOneSpriteButtonScale};
    co_await NumberTensAndOnes::GatherAsync(this, gather);
    // Counts the pictures in their gathered places, with the step as the worth of one bundle.
    co_await NumberTensAndOnes::CountAsync(this, scene, gathered.tens, gathered.ones, context->step);
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber2

/*
 * Supplies the steps of the tens-and-ones subtraction screens as free functions that keep no state
 * between calls. Of turns a row into a checked Problem, and ShowMinuendAsync lays out the
 * minuend's Groups; the caller keeps both and passes them on. For a tap, JudgeTap decides, and
 * after a right one ShowAnswer, TakeAwayAndCountAsync and CloseSentenceAsync carry the explanation
 * through to the scene's answer. The later steps rely on the check made in Of.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/Common/NumberSubtractTensAndOnes.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHundredPictures.h"

namespace MyProject::NumberSubtractUpToHundred::TensAndOnes {


namespace {
constexpr int kTen = 10;
// Width of the window around the result: five numbers, so wrong choices lie at most two away from
// it.
constexpr int kChoiceRange = 5;
constexpr int kChoiceCount = 3;
constexpr float kBeforeRemainSeconds = 0.25f;
}  // namespace

// Accepts 45 - 3 = 42, where both numbers have 4 tens and 5 ones cover the 3. It refuses 42 - 5 =
// 37, whose tens drop from 4 to 3. When the row's three numbers agree, the first test implies the
// second; the second still keeps a row that does not add up from taking more ones than are shown.
Problem Of(const WorkNumberSubtract1PatternMaster& row) {
    const int left = row.LeftNumber(), right = row.RightNumber(), result = row.ResultNumber();
    // The subtrahend is taken from the ones pictures: a problem that borrows cannot be shown.
    if (left / kTen != result / kTen || left % kTen < right)
        throw Platform::InvalidOperationException("within one hundred: " + std::to_string(left) + " - " + std::to_string(right) + " = " +
                                                  std::to_string(result) + " does not keep the minuend's tens");
    return {left, right, result, result / kTen * kTen};
}

Groups Clone(const Layout& layout, int number, const std::shared_ptr<Platform::Sprite>& ten, const std::shared_ptr<Platform::Sprite>& one) {
    // 45 becomes 4 tens and 5 ones. A number such as 40 asks for no ones at all, so callers must
    // accept an empty ones group.
    const NumberTensAndOnes::Split split = NumberTensAndOnes::SplitNumber(number, kTen);
    return {CountingChoice::ClonePictures(layout.tenSource, split.tens, layout.tenParent, layout.tenColumn, layout.tenSpacing, ten),
            CountingChoice::ClonePictures(layout.oneSource, split.ones, layout.oneParent, layout.oneColumn, layout.oneSpacing, one)};
}

// The layout is taken by value because it is used after the await, when a caller's temporary could
// be gone.
Platform::Task<Groups> ShowMinuendAsync(const Platform::Component* owner, const WorkMixPatternSetupData& setupData, Layout layout, int left) {
    // One picture row is requested, and its ten and one sprites are used together so that both
    // groups show the same kind of picture.
    const std::vector<NumberAdditionHundredPictures::Picture> pictures = co_await NumberAdditionHundredPictures::ChooseAsync(owner, setupData, 1, true);
    co_return Clone(layout, left, pictures.front().ten, pictures.front().one);
}

bool JudgeTap(const Platform::Component* owner, IWorkMixScene& scene, NumberButton* button, int number, int correctNumber, const Groups& groups,
              const Platform::Component* question) {
    const bool isCorrect = number == correctNumber;
    CountingChoice::PlayNumberAndChime(owner, scene, number, isCorrect);
    // The button and both picture groups react to right and wrong taps alike; the slot and the
    // miss count below are for wrong ones.
    CountingChoice::PlayCorrectIncorrect(button, {groups.tens, groups.ones}, isCorrect);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(question);
        scene.Miss();
    }
    return isCorrect;
}

void ShowAnswer(NumberButton* button, Platform::TextBase* question, int number) {
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The number is written before the pop-in starts, so the slot grows with the answer already in
    // it.
    Sorvel::TextExtensionMethods::SetText(question, number);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question->AsComponent());
    SetColorComponentExtensionMethods::MarkAsRed2(question->AsComponent());
}

// For 42 the bounds are 40 and 50, both exclusive, so the wrong choices come from 41, 43 and 44. A
// result of 40 lies on the bound itself and is still offered, with 41 and 42 beside it.
std::vector<int> ResultChoices(const Problem& problem) {
    return ChoiceNumbersCreator::Create(problem.result, kChoiceRange, problem.tens + kTen, kChoiceCount, problem.tens);
}

Platform::Task<> TakeAwayAndCountAsync(const Platform::Component* owner, IWorkMixScene& scene, const Groups& groups, const Problem& problem) {
    // An empty list: the tens are left out of the taking away, since the subtrahend comes from the
    // ones alone.
    const Pictures none;
    co_await NumberSubtractRemainTakeAway::TakeAwayAsync(owner, groups.ones, none, problem.right, problem.result);
    // The group keeps its full size after pictures have shrunk away, so the rest is computed. For
    // 45 - 3 the first 2 of 5 ones remain, because the taking starts at the end. The clamp turns a
    // negative rest into an empty list instead of an invalid range.
    const int onesLeft = static_cast<int>(groups.ones.size()) - problem.right;
    const Pictures left(groups.ones.begin(), groups.ones.begin() + (onesLeft > 0 ? onesLeft : 0));
    // For 45 - 3 the count runs 10, 20, 30, 40, then 41, 42; for 45 - 5 it stops at 40.
    co_await NumberTensAndOnes::CountAsync(owner, scene, groups.tens, left, kTen);
}

Platform::Task<> CloseSentenceAsync(const Platform::Component* owner, IWorkMixScene& scene, const Platform::Component* answer,
                                    const Platform::Component* remain) {
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(answer);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, kBeforeRemainSeconds);
    // Voice and hop start together and neither is awaited, so the delay below is what separates
    // them from the scene's answer.
    VoicePlayer::Play(owner, WorkTexts::Shipped("take_away.remain").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(remain);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSubtractUpToHundred::TensAndOnes

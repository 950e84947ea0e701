/*
 * Runs what follows a right answer on a number line, with PlayShowAsync as the part that three
 * kinds of input share. Buttons and keypad judge first, stop on a wrong number and go through
 * ReportAsync, which adds the report; a written digit arrives already accepted and gets the show
 * alone. Show travels by value, so its functions live in the coroutine's frame during the waits.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"

namespace MyProject::NumberSubtractLineAnswer {

Platform::Task<> PlayShowAsync(Show show) {
    if (show.markResult) show.markResult();
    co_await WorkMixConst::DelayCorrectSeconds(show.core);
    // Must be set, as it is called without a test; markResult and answer may be left out, and the
    // two waits run either way.
    co_await show.hopsAsync();
    if (show.answer) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(show.answer);
    co_await WorkMixConst::DelayCorrectSeconds(show.core);
}

Platform::Task<> ReportAsync(Show show, IWorkMixScene* scene) {
    co_await PlayShowAsync(std::move(show));
    co_await scene->Answer();
}

Platform::Task<> AnswerAsync(const Screen& screen, int number, int correctNumber, const NumberButton* button) {
    // Copied: the caller's frame may end while this runs.
    const Screen s = screen;
    // On false the task ends here: nothing is marked, no hops run and no answer is reported.
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(s.core, s.scene, number, correctNumber, button, {}, s.questionText->AsComponent()))
        co_return;
    NumberAdditionSharedSteps::ShowRightChoice(button, s.questionText, correctNumber);
    // With slotHops the slot hops twice, now as it fills and again after the line, because it is
    // also the answer of the Show below.
    if (s.slotHops) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(s.questionText->AsComponent());
    if (s.tweenSpriteCorrect) s.tweenSpriteCorrect->PlayAnswer(true);
    Show show{s.core, s.markResult, s.hopsAsync, s.questionText->AsComponent()};
    co_await ReportAsync(std::move(show), s.scene);
}

Platform::Task<> KeypadAnswerAsync(IWorkMixScene* scene, NumberKeypad* keypad, ResultNumber* result, int number, int correctNumber, Show show) {
    const std::vector<const Platform::Component*> feedback{keypad, result};
    if (!co_await NumberKeypadJudge::JudgeAsync(*scene, *keypad, number, correctNumber, feedback)) co_return;
    SetColorComponentExtensionMethods::SetColor2All(result, CommonSpriteColorType::RED);
    // Replaces any answer the caller put into the show, so it is the result display that hops
    // after the line.
    show.answer = result;
    co_await ReportAsync(std::move(show), scene);
}

Platform::Task<> WrittenAnswerAsync(IWorkMixScene* scene, Platform::TextBase* questionText, int number, Show show) {
    // The component returned here is the one that moves from now on: it hops at once and a second
    // time at the end of the show.
    show.answer = NumberAdditionCore::Handwriting::ShowWrittenAnswer(show.core, scene, questionText, number);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(show.answer);
    // PlayShowAsync and not ReportAsync, because the canvas reports for itself; otherwise one
    // digit would be reported twice.
    co_await PlayShowAsync(std::move(show));
}

}  // namespace MyProject::NumberSubtractLineAnswer

#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"

namespace MyProject::NumberSubtractLineAnswer {

Platform::Task<> AnswerAsync(const Screen& screen, int number, int correctNumber, const NumberButton* button) {
    // Copied: the caller's frame may end while this runs.
    const Screen s = screen;
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(s.core, s.scene, number, correctNumber, button, {}, s.questionText->AsComponent()))
        co_return;
    NumberAdditionSharedSteps::ShowRightChoice(button, s.questionText, correctNumber);
    if (s.tweenSpriteCorrect) s.tweenSpriteCorrect->PlayAnswer(true);
    if (s.markResult) s.markResult();
    co_await WorkMixConst::DelayCorrectSeconds(s.core);
    co_await s.hopsAsync();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(s.questionText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(s.core);
    co_await s.scene->Answer();
}

}  // namespace MyProject::NumberSubtractLineAnswer

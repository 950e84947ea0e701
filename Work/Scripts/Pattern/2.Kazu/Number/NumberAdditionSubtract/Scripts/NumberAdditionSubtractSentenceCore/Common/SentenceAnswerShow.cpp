/*
 * Holds the checks and the shared steps for word problems answered by writing a number or setting
 * spinners. The two fault functions return a text instead of throwing, so the caller can add which
 * row it concerns. After a right answer, ShowWrittenNumber starts the visible part and
 * ReadFormulaAsync follows with the timed reading. Neither reports the task as solved; that stays
 * with the caller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceAnswerShow.h"

#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberAdditionSubtractTweenCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceScreen.h"

namespace MyProject::NumberAdditionSubtractSentenceCore::SentenceAnswerShow {

// Zero passes here, unlike in SpinnerFault: 0 to 9 give "", while 12 or -1 gives a text starting
// with what.
std::string OneDigitFault(int number, const std::string& what) {
    if (number >= 0 && number <= 9) return "";
    return what + " " + std::to_string(number) + " is not one numeral, which the canvas cannot read";
}

// The result is checked as well as the operands, and the first number out of range is the one
// named: 7 + 5 = 12 reports 12, and 5 - 5 = 0 reports 0.
std::string SpinnerFault(const IWorkNumberAdditionSubtractPatternMaster& formula) {
    for (int number : {formula.FirstNumber(), formula.SecondNumber(), formula.ResultNumber()})
        if (number < 1 || number > 9) return "the number " + std::to_string(number) + " is outside the spinners' 1 to 9, so the formula could never be set";
    return "";
}

Platform::Component* ShowWrittenNumber(const Platform::Component* core, const SentenceScreen& screen, Platform::TextBase* answerText, int number) {
    // Stopped first, so the sentence does not talk over the number read next.
    screen.VoicePlayer()->Stop();
    Platform::Component* answer = NumberAdditionCore::Handwriting::ShowWrittenAnswer(core, screen.Scene(), answerText, number);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(answer);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(screen.Parts().spriteRenderer);
    return answer;
}

// numbers and parts are taken by value and live in the coroutine's frame, but core and screen are
// used after the first wait, so the caller must keep both alive until the task ends.
Platform::Task<> ReadFormulaAsync(const Platform::Component* core, const SentenceScreen& screen, std::vector<int> numbers,
                                  std::vector<const Platform::Component*> parts) {
    co_await WorkMixConst::DelayCorrectSeconds(core);
    Platform::Task<> read = NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(core, screen.IsSubtract(), screen.Scene(), numbers, parts);
    co_await read;
    co_await WorkMixConst::DelayCorrectSeconds(core);
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore::SentenceAnswerShow

/*
 * Provides the opening and the closing steps of a subtraction shown with pictures.
 * SetupQuestionAsync fills in the formula and lays out as many pictures as the left number,
 * returning them in a Question. The caller later passes those pictures to PlayAsync, which reads
 * the formula aloud part by part, removes the right number's share and counts what remains. Both
 * are coroutines that keep no state of their own between calls, so the picture list is the link
 * between them.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractAnswerShow.h"
#include <algorithm>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSubtractFormula::AnswerShow {

Platform::Task<Question> SetupQuestionAsync(const Platform::Component* core, WorkNumberSubtract1PatternMaster problem, Formula formula,
                                            QuestionLayout layout) {
    // The list of pictures starts empty and is filled last, once the picture choice below has been
    // awaited.
    Question question{problem.LeftNumber(), problem.RightNumber(), problem.ResultNumber(), {}};
    const auto sprite = (co_await CountingChoice::ChoosePictureAsync(core)).sprite;
    Sorvel::TextExtensionMethods::SetText(formula.left, question.leftNumber);
    Sorvel::TextExtensionMethods::SetText(formula.right, question.rightNumber);
    question.pictures =
        CountingChoice::ClonePictures(layout.source, question.leftNumber, layout.parent, layout.column, layout.spacing, sprite);
    co_return question;
}

// The pictures are taken by value and live in the coroutine frame, but formula and layout are
// references: the caller must keep both alive until the task completes.
Platform::Task<> PlayAsync(const Platform::Component* core, const Formula& formula, const AnswerLayout& layout,
                           std::vector<SpriteButtonWithNumberSimple*> pictures, int leftNumber, int rightNumber) {
    const int count = static_cast<int>(pictures.size());
    CountingChoice::GatherAsync(
        core, CountingChoice::GatherInto(nullptr, layout.parent, pictures, count, layout.column, layout.spacing, layout.scale))
        .Forget();
    // Each part is awaited before the next one starts, so the voices follow the order of the
    // formula: left number, minus, right number, equal.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(formula.left->AsComponent(), leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(formula.minus->AsComponent(), WorkTexts::Shipped("formula.minus").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(formula.right->AsComponent(), rightNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(formula.equal->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    // The clamp keeps the iterator arithmetic below inside the list. For 5 - 2 count is 5 and
    // taken is 2, so rest holds the first three pictures; a right number of 7 with five pictures
    // would give taken 5 and an empty rest.
    const int taken = std::clamp(rightNumber, 0, count);
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceScaleOutAsync(pictures, core, taken);
    // With nothing left the count reads 0.
    const std::vector<SpriteButtonWithNumberSimple*> rest(pictures.begin(), pictures.end() - taken);
    co_await CountingChoice::CountUpAsync(core, rest, NumberEffectSpeedType::DEFAULT);
    // The effect is started without being awaited; the delay after it gives it time on screen
    // before the task ends.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(formula.question->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(core);
}

}  // namespace MyProject::NumberSubtractFormula::AnswerShow

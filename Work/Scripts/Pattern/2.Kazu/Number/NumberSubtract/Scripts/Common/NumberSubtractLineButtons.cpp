/*
 * Fills in the formula, prepares the line and makes a row of choice buttons, then answers their
 * taps. Setup copies what a tap needs into a shared Context, since its own arguments may be gone
 * when the child taps. Each tap runs AnswerAsync, which builds a Screen from the Context and
 * leaves judging, show and report to NumberSubtractLineAnswer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineButtons.h"
#include <memory>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"

namespace MyProject::NumberSubtractLineButtons {

namespace {
// Written in Setup and only read afterwards. It does not own the scene or the objects parts points
// to, so they must outlive the buttons' use.
struct Context {
    Parts parts;
    IWorkMixScene* scene = nullptr;
    int rightNumber = 0;
    int correctNumber = 0;
    std::vector<int> choiceNumbers;
};

// The context comes by value, so a running answer keeps it alive by itself.
Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // NumberSubtractLineAnswer expects its caller to hold the block; here it lasts until the whole
    // answer, show included, has ended.
    auto block = TapBlocker::Block("NumberSubtractLineButtons.Answer");
    NumberLineSubtractLessThan* line = context->parts.numberLine;
    // The values follow the order of Screen's members. For 9 - 3 the first function highlights 6
    // and the second calls PlayAsync with 3, 6 and the hop time. Both run only after the judging,
    // and so hold the context too.
    NumberSubtractLineAnswer::Screen screen{context->parts.owner, context->scene, context->parts.questionText, context->parts.tweenSpriteCorrect,
                                            [line, context] { line->HighlightResultNumberText(context->correctNumber); },
                                            [line, context] { return line->PlayAsync(context->rightNumber, context->correctNumber, context->parts.hopSeconds); },
                                            context->parts.slotHops};
    // The index is a place in the list, not the number: with choices 4, 5, 6 the index 1 answers
    // 5.
    co_await NumberSubtractLineAnswer::AnswerAsync(screen, context->choiceNumbers[static_cast<size_t>(index)], context->correctNumber, button);
}
}  // namespace

void Setup(const Parts& parts, IWorkMixScene* scene, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber,
           const std::vector<int>& choiceNumbers) {
    auto context = std::make_shared<Context>();
    context->parts = parts;
    context->scene = scene;
    context->rightNumber = problem.RightNumber();
    context->correctNumber = problem.ResultNumber();
    context->choiceNumbers = choiceNumbers;

    CountingChoice::ShowNumber(parts.leftText, problem.LeftNumber());
    CountingChoice::ShowNumber(parts.rightText, problem.RightNumber());
    // The range is set before the highlight, since the left number is marked among the numerals of
    // this line.
    parts.numberLine->Setup(minNumber, maxNumber, parts.step);
    parts.numberLine->HighlightLeftNumberText(problem);
    // As many buttons as choices, so that the index a button hands to the callback fits
    // choiceNumbers.
    const std::vector<NumberButton*> buttons =
        CloneExtensionMethods::Clone(parts.buttonSource, static_cast<int>(choiceNumbers.size()), parts.layoutSpacing);
    NumberAdditionSharedSteps::SetupChoiceButtons(buttons, context->choiceNumbers,
                                                  [context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
}

}  // namespace MyProject::NumberSubtractLineButtons

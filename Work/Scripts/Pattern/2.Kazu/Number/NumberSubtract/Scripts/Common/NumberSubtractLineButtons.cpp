#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineButtons.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"

namespace MyProject::NumberSubtractLineButtons {

namespace {
constexpr float kHopInterval = 0.25f;
}  // namespace

struct Screen::Context {
    IWorkMixScene* scene = nullptr;
    TweenSpriteCorrect* formulaCorrect = nullptr;
    int rightNumber = 0;
    int correctNumber = 0;
    std::vector<int> choiceNumbers;
};

void Screen::Start(IWorkMixScene* scene, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber,
                   const std::vector<int>& choiceNumbers, TweenSpriteCorrect* formulaCorrect) {
    auto context = std::make_shared<Context>();
    context->scene = scene;
    context->formulaCorrect = formulaCorrect;
    context->rightNumber = problem.RightNumber();
    context->correctNumber = problem.ResultNumber();
    context->choiceNumbers = choiceNumbers;

    NumberAdditionCore::Frame::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    NumberAdditionCore::Frame::ShowNumber(m_rightNumberText.Get(), problem.RightNumber());
    m_numberLine->Setup(minNumber, maxNumber, 1);
    m_numberLine->HighlightLeftNumberText(problem);
    const std::vector<NumberButton*> buttons =
        CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(choiceNumbers.size()), m_layoutSpacing);
    NumberAdditionSharedSteps::SetupChoiceButtons(buttons, context->choiceNumbers,
                                                  [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
}

Platform::Task<> Screen::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractLineButtons.Answer");
    NumberSubtractLineAnswer::Screen screen{this, context->scene, m_questionText.Get(), context->formulaCorrect,
                                            [this, context] { m_numberLine->HighlightResultNumberText(context->correctNumber); },
                                            [this, context] { return m_numberLine->PlayAsync(context->rightNumber, context->correctNumber, kHopInterval); }};
    co_await NumberSubtractLineAnswer::AnswerAsync(screen, context->choiceNumbers[static_cast<size_t>(index)], context->correctNumber, button);
}

}  // namespace MyProject::NumberSubtractLineButtons

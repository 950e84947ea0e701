#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan2/NumberSubtractLessThan2Controller.h"
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractLessThan2Controller, NumberSubtractLessThan2Controller);

namespace {
namespace Frame = NumberAdditionCore::Frame;
}  // namespace

struct NumberSubtractLessThan2Controller::Context {
    int rightNumber = 0;
    int correctNumber = 0;
    float hopSeconds = 0;
    std::vector<int> choiceNumbers;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractLessThan2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    auto context = std::make_shared<Context>();
    context->rightNumber = problem.RightNumber();
    context->correctNumber = problem.ResultNumber();
    const WorkRow& row = setupData.Row();
    context->choiceNumbers = NumberSubtractRowPicker::ChoiceNumbers(row, problem.ResultNumber());
    context->scene = setupData.WorkMixScene();
    context->hopSeconds = row.Float("hop_seconds");

    Frame::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    Frame::ShowNumber(m_rightNumberText.Get(), problem.RightNumber());
    m_numberLine->Setup(row.Int("line_start"), row.Int("line_end"), NumberSubtractRowPicker::Step(row));
    m_numberLine->HighlightLeftNumberText(problem);
    const std::vector<NumberButton*> buttons =
        CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(context->choiceNumbers.size()), m_layoutSpacing);
    NumberAdditionSharedSteps::SetupChoiceButtons(buttons, context->choiceNumbers,
                                                  [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    NumberSubtractRowPicker::SetNumbersTitle(setupData, problem.LeftNumber(), problem.RightNumber());
    co_return;
}

Platform::Task<> NumberSubtractLessThan2Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractLessThan2.Answer");
    NumberSubtractLineAnswer::Screen screen{this, context->scene, m_questionText.Get(), m_tweenSpriteCorrect.Get(),
                                            [this, context] { m_numberLine->HighlightResultNumberText(context->correctNumber); },
                                            [this, context] { return m_numberLine->PlayAsync(context->rightNumber, context->correctNumber, context->hopSeconds); }};
    co_await NumberSubtractLineAnswer::AnswerAsync(screen, context->choiceNumbers[static_cast<size_t>(index)], context->correctNumber, button);
}

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan2

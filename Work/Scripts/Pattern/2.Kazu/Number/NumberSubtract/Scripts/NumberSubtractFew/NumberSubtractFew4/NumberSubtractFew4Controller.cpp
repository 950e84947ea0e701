/*
 * Runs a number line question answered by tapping one of several number buttons. SetupAsync draws
 * the problem, copies what a later tap needs into a shared Context, prepares the line and clones
 * one button per choice. Each tap enters AnswerAsync, which looks up the tapped number by index
 * and leaves the judging and the closing show to NumberSubtractLineAnswer. Row settings decide the
 * hop time and which parts of the screen hop, so the same code serves differently configured rows.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew4/NumberSubtractFew4Controller.h"
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFew4Controller, NumberSubtractFew4Controller);

// State that outlives SetupAsync. The button callback and each running AnswerAsync hold it through
// a shared_ptr, so a tap never has to go back to the setup data, which is only borrowed by
// reference during setup.
struct NumberSubtractFew4Controller::Context {
    int correctNumber = 0;
    float hopSeconds = 0;
    // The round-ten rows hop the answer slot as it fills, the how-much-smaller rows the formula.
    bool slotHops = false;
    bool formulaHops = true;
    std::vector<int> choiceNumbers;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractFew4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    const WorkRow& row = setupData.Row();
    auto context = std::make_shared<Context>();
    context->correctNumber = problem.ResultNumber();
    // The order of this list is the order of the buttons: AnswerAsync uses a button's index to
    // read its number from here, so the list must not be reordered after the buttons are set up.
    context->choiceNumbers = NumberSubtractRowPicker::ChoiceNumbers(row, context->correctNumber);
    context->scene = setupData.WorkMixScene();
    context->hopSeconds = row.Float("hop_seconds");
    context->slotHops = row.Bool("slot_hops");
    context->formulaHops = row.Bool("formula_hops");

    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.RightNumber());
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    m_numberLine->Setup(row.Int("line_start"), row.Int("line_end"), problem, NumberSubtractRowPicker::Step(row));
    // The button count follows the list's size, which keeps each button's index within
    // choiceNumbers.
    const std::vector<NumberButton*> buttons =
        CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(context->choiceNumbers.size()), m_layoutSpacing);
    NumberAdditionSharedSteps::SetupChoiceButtons(buttons, context->choiceNumbers,
                                                  [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); });
    NumberSubtractRowPicker::SetNumbersTitle(setupData, problem.LeftNumber(), problem.RightNumber());
    co_return;
}

// The context is taken by value so that the coroutine frame owns a share of it while suspended.
Platform::Task<> NumberSubtractFew4Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberSubtractFew4.Answer");
    // With formulaHops false the tween pointer is null, so no formula tween is handed over;
    // slotHops goes along separately as the last field. The screen is a local of this coroutine
    // and stays alive until the awaited answer sequence ends, as does the tap block above.
    NumberSubtractLineAnswer::Screen screen{this,
                                            context->scene,
                                            m_questionText.Get(),
                                            context->formulaHops ? m_tweenSpriteCorrect.Get() : nullptr,
                                            {},
                                            [this, context] { return m_numberLine->PlayAsync(context->hopSeconds); },
                                            context->slotHops};
    co_await NumberSubtractLineAnswer::AnswerAsync(screen, context->choiceNumbers[static_cast<size_t>(index)], context->correctNumber, button);
}

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew4

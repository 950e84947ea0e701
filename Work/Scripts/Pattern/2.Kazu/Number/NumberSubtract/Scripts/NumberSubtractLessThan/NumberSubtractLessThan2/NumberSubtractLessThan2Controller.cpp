/*
 * Sets up the number-line screen that is answered with number buttons. One drawn problem feeds the
 * line, the choices and the title, while the work row supplies the step, the bounds, the hop time
 * and the flags for what hops. Taps are left to NumberSubtractLineButtons, and no handle to it is
 * kept here.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan2/NumberSubtractLessThan2Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineButtons.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractLessThan2Controller, NumberSubtractLessThan2Controller);

Platform::Task<> NumberSubtractLessThan2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Drawn once and reused below; a second Pick could bring a different problem and set the title
    // at odds with the choices.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    // With formula_hops off, a null goes in where the formula's tween would; slot_hops is a flag
    // of its own, so a row sets the two independently.
    const WorkRow& row = setupData.Row();
    // The round-ten rows hop the answer slot as it fills, the less-than rows the formula.
    const NumberSubtractLineButtons::Parts parts{this,
                                                 m_leftNumberText.Get(),
                                                 m_rightNumberText.Get(),
                                                 m_questionText.Get(),
                                                 m_numberButtonSource.Get(),
                                                 row.Bool("formula_hops") ? m_tweenSpriteCorrect.Get() : nullptr,
                                                 m_numberLine.Get(),
                                                 m_layoutSpacing,
                                                 NumberSubtractRowPicker::Step(row),
                                                 row.Float("hop_seconds"),
                                                 row.Bool("slot_hops")};
    // The choices are asked for with the result: for 8 − 3 that is 5, while the title below gets 8
    // and 3.
    NumberSubtractLineButtons::Setup(parts, setupData.WorkMixScene(), problem, row.Int("line_start"), row.Int("line_end"),
                                     NumberSubtractRowPicker::ChoiceNumbers(row, problem.ResultNumber()));
    NumberSubtractRowPicker::SetNumbersTitle(setupData, problem.LeftNumber(), problem.RightNumber());
    co_return;
}

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan2

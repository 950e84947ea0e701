/*
 * Starts the arrow counter for one problem: the row picker draws it, the counter gets the scene
 * parts and the line's bounds, and the title is set from the same problem. Step, hop time and
 * bounds come from the work row, not from constants here.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan1/NumberSubtractLessThan1Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractLessThan1Controller, NumberSubtractLessThan1Controller);

Platform::Task<> NumberSubtractLessThan1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The problem takes at least one and leaves at least 1: the counter starts at L, and only a change is judged.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    // Filled by position. The four texts share one type, as do the two buttons, so swapping two of
    // them would still compile and put numbers or taps in the wrong place.
    const NumberSubtractArrowCounter::Parts parts{this,
                                                  m_leftNumberText.Get(),
                                                  m_rightNumberText.Get(),
                                                  m_currentNumberText.Get(),
                                                  m_questionText.Get(),
                                                  m_plusButton.Get(),
                                                  m_minusButton.Get(),
                                                  m_numberLine.Get(),
                                                  m_currentNumberArrow.Get(),
                                                  NumberSubtractRowPicker::Step(setupData.Row()),
                                                  setupData.Row().Float("hop_seconds")};
    // Kept in m_screen because OnDestroy stops the counter through it; until this line has run,
    // the pointer is null and OnDestroy does nothing.
    m_screen = NumberSubtractArrowCounter::Start(parts, setupData.WorkMixScene(), problem, setupData.Row().Int("line_start"), setupData.Row().Int("line_end"));
    NumberSubtractRowPicker::SetNumbersTitle(setupData, problem.LeftNumber(), problem.RightNumber());
    co_return;
}

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1

/*
 * Starts the arrow-counter screen for one subtraction on a number line. The first SetupAsync picks
 * the row's problem and the line's bounds and hands them to the second, which checks them, gathers
 * the scene parts, starts NumberSubtractArrowCounter and sets the title. Play after that belongs
 * to the counter; no answer is judged here.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore1/NumberSubtractTwoDigitCore1Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore1Controller, NumberSubtractTwoDigitCore1Controller);

// The problem is picked first because the bounds are worked out from the row and that problem
// together.
Platform::Task<> NumberSubtractTwoDigitCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    const NumberSubtractRowPicker::Bounds bounds = NumberSubtractRowPicker::LineBounds(setupData.Row(), problem);
    co_await SetupAsync(setupData, problem, bounds.min, bounds.max);
}

Platform::Task<> NumberSubtractTwoDigitCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                   const WorkNumberSubtract1PatternMaster& patternMaster, int minNumber, int maxNumber) {
    // Off the line the arrow has no numeral and the result cannot be reached: the screen would never end.
    NumberSubtractRowPicker::CheckOnLine(setupData.Row(), patternMaster, minNumber, maxNumber);
    // The counter works on this screen's own parts, with this component passed first.
    const NumberSubtractArrowCounter::Parts parts{this,
                                                  m_leftNumberText.Get(),
                                                  m_rightNumberText.Get(),
                                                  m_currentNumberText.Get(),
                                                  m_questionText.Get(),
                                                  m_plusButton.Get(),
                                                  m_minusButton.Get(),
                                                  m_numberLine.Get(),
                                                  m_currentNumberArrow.Get()};
    // Start runs only after the bounds check has passed, and what it returns is kept in the
    // inherited m_screen beyond this call.
    m_screen = NumberSubtractArrowCounter::Start(parts, setupData.WorkMixScene(), patternMaster, minNumber, maxNumber);
    NumberSubtractRowPicker::SetNumbersTitle(setupData, patternMaster.LeftNumber(), patternMaster.RightNumber());
    // Nothing is awaited in this overload; the co_return is what makes it a coroutine, so it can
    // return a Task without building one.
    co_return;
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore1

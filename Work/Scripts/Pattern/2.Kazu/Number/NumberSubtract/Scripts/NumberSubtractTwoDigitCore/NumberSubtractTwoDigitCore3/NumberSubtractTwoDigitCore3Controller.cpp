/*
 * Prepares a subtraction problem that is answered by sliding an arrow along a number line. The
 * setup that takes only the work data picks the problem and the line's first number, then awaits
 * the fuller setup. That one checks the numbers against the line, hands the line, arrow and
 * tutorial to NumberSubtractArrowLine, which handles the drag from then on, and writes the title
 * last.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore3/NumberSubtractTwoDigitCore3Controller.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore3Controller, NumberSubtractTwoDigitCore3Controller);

Platform::Task<> NumberSubtractTwoDigitCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    const auto bounds = NumberSubtractRowPicker::LineBounds(setupData.Row(), problem);
    // Only the lower bound is passed on, because the line's length comes from its own count of
    // numerals.
    co_await SetupAsync(setupData, problem, bounds.min, setupData.Row().Bool("drag_tutorial"));
}

Platform::Task<> NumberSubtractTwoDigitCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                   const WorkNumberSubtract1PatternMaster& patternMaster, int startNumber,
                                                                   bool isDragTutorial) {
    // The last numeral is derived: a start of 20 with 11 numerals ends at 20 + 11 - 1 = 30.
    // Checking first means a problem off the line throws before the arrow is wired.
    NumberSubtractRowPicker::CheckOnLine(setupData.Row(), patternMaster, startNumber, startNumber + m_numberLine->Count() - 1);
    // The member shares ownership of the drag state, so it outlives this coroutine; a later setup
    // replaces it. The tutorial needs both the row's flag and the first task of a first-half
    // mission.
    m_drag = NumberSubtractArrowLine::Setup({this, m_numberLine.Get(), m_draggableArrow.Get(), m_dragTutorial.Get()}, startNumber,
                                            patternMaster.LeftNumber(), patternMaster.ResultNumber(), setupData.WorkMixScene(),
                                            isDragTutorial && setupData.IsFirstHalfMissionAndFirstTask());
    NumberSubtractRowPicker::SetNumbersTitle(setupData, patternMaster.LeftNumber(), patternMaster.RightNumber());
    co_return;
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore3

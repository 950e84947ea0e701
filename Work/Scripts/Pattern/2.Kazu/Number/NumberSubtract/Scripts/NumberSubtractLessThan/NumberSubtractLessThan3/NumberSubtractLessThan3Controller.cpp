/*
 * Sets up the screen on which an arrow is dragged along the number line. The problem is drawn
 * first, its left number is checked against the numerals the line has, and only then are the drag
 * and the title set up. The step ties values to numerals, so lines counting in ones or in tens
 * take the same path.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan3/NumberSubtractLessThan3Controller.h"
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractLessThan3Controller, NumberSubtractLessThan3Controller);

Platform::Task<> NumberSubtractLessThan3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The answer leaves at least one step, so it has a numeral on the line from the step.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    const int left = problem.LeftNumber();
    const int step = NumberSubtractRowPicker::Step(setupData.Row());
    // Numeral i shows step × (i + 1).
    auto indexOf = [step](int value) { return value / step - 1; };
    // With 9 numerals and step 10, 90 has index 8 and passes, while 100 has index 9 and throws.
    // Testing the left number is enough, since the answer is smaller and sits at a lower index.
    if (indexOf(left) >= m_numberLine->Count())
        throw Platform::InvalidOperationException(setupData.Row().TablePath("tasks") + ": task " + std::to_string(setupData.TaskId()) + " drew the left number " +
                                                  std::to_string(left) + ", past the " + std::to_string(m_numberLine->Count()) + " numerals of the line");
    // m_drag keeps the returned drag beyond this coroutine, whose locals end with it.
    m_drag = NumberSubtractArrowLine::Setup({this, m_numberLine.Get(), m_draggableArrow.Get(), m_dragTutorial.Get(), step,
                                             setupData.Row().Float("hop_seconds")},
                                            step, problem.LeftNumber(),
                                            problem.ResultNumber(), setupData.WorkMixScene(), setupData.IsFirstHalfMissionAndFirstTask());
    NumberSubtractRowPicker::SetNumbersTitle(setupData, problem.LeftNumber(), problem.RightNumber());
    co_return;
}

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan3

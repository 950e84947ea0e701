/*
 * Works out the number a line starts from and checks that a problem's numbers fall on its marks.
 * Of only computes the start, and Check does the refusing through NumberAdditionStep. CheckTask
 * joins the two for each problem the task may draw, since the start can change with the left
 * number.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionLineStart.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionStep.h"

namespace MyProject::NumberAdditionLineStart {

int Of(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem, bool zeroIsLeft) {
    const std::string& from = row.String("line_start");
    // Integer division drops the ones, so 23 gives 20 and 7 gives 0. With "left_tens_and_one" a
    // left number of 20 starts the line at 21, which Check then refuses.
    const int tens = problem.LeftNumber() / 10 * 10;
    if (from == "zero") return 0;
    if (from == "left_tens") return tens;
    if (from == "left_tens_and_one") return tens + 1;
    const int start = row.Int("start_number");
    return start == 0 && zeroIsLeft ? problem.LeftNumber() : start;
}

void Check(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& problem, int start, int step, int count) {
    // Has to come before CheckOnLine, which divides by the step.
    if (step <= 0) throw Platform::InvalidOperationException("addition work " + setupData.Row().Id() + ": a line step of " + std::to_string(step));
    NumberAdditionStep::CheckOnLine(setupData, "the left number", problem.LeftNumber(), start, step, count);
    NumberAdditionStep::CheckOnLine(setupData, "the total", problem.TotalNumber(), start, step, count);
}

void CheckTask(const WorkMixPatternSetupData& setupData, bool zeroIsLeft, int step, int count) {
    for (const WorkNumberAddition1PatternMaster* problem : NumberAdditionRowPicker::TaskProblems(setupData))
        Check(setupData, *problem, Of(setupData.Row(), *problem, zeroIsLeft), step, count);
}

}  // namespace MyProject::NumberAdditionLineStart

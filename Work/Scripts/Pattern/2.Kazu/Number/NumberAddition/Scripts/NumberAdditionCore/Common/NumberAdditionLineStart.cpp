#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionLineStart.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAdditionLineStart {

int Of(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem, bool zeroIsLeft) {
    const std::string& from = row.String("line_start");
    const int tens = problem.LeftNumber() / 10 * 10;
    if (from == "zero") return 0;
    if (from == "left_tens") return tens;
    if (from == "left_tens_and_one") return tens + 1;
    const int start = row.Int("start_number");
    return start == 0 && zeroIsLeft ? problem.LeftNumber() : start;
}

namespace {
bool OnLine(int number, int start, int step, int count) {
    const int offset = number - start;
    return offset >= 0 && offset % step == 0 && offset / step < count;
}
}  // namespace

void Check(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& problem, int start, int step, int count) {
    if (step <= 0) throw Platform::InvalidOperationException("addition work " + setupData.Row().Id() + ": a line step of " + std::to_string(step));
    for (int number : {problem.LeftNumber(), problem.TotalNumber()}) {
        if (OnLine(number, start, step, count)) continue;
        throw Platform::InvalidOperationException("addition work " + setupData.Row().Id() + " task " + std::to_string(setupData.TaskId()) + ": " +
                                                  std::to_string(problem.LeftNumber()) + " + " + std::to_string(problem.RightNumber()) +
                                                  " leaves " + std::to_string(number) + " off its line of " + std::to_string(count) +
                                                  " from " + std::to_string(start) + " in steps of " + std::to_string(step));
    }
}

void CheckTask(const WorkMixPatternSetupData& setupData, bool zeroIsLeft, int step, int count) {
    for (const WorkNumberAddition1PatternMaster* problem : NumberAdditionRowPicker::TaskProblems(setupData))
        Check(setupData, *problem, Of(setupData.Row(), *problem, zeroIsLeft), step, count);
}

}  // namespace MyProject::NumberAdditionLineStart

/*
 * Reads the step a work counts in and refuses problems that its line or pictures could not show.
 * Of makes sure that the step is at least 1, which the checks rely on, as they divide by it
 * without testing it. The checks return quietly when the numbers fit and otherwise throw through
 * Refuse, which names the work and the task.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionStep.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberAdditionStep {

namespace {

[[noreturn]] void Refuse(const WorkMixPatternSetupData& setupData, const std::string& message) {
    throw Platform::InvalidOperationException("addition work " + setupData.Row().Id() + " task " + std::to_string(setupData.TaskId()) + ": " +
                                              message);
}

}  // namespace

int Of(const WorkRow& row) {
    const int step = row.Int("step");
    // Tested before the general lower limit, so a round-number work with a step of 0 gets the
    // message about tens.
    if (row.Is("picker", "round_number") && step != 10)
        throw Platform::InvalidOperationException("addition work " + row.Id() + ": a round-ten work counts in tens, not in " + std::to_string(step));
    if (step < 1) throw Platform::InvalidOperationException("addition work " + row.Id() + ": the step " + std::to_string(step) + " counts nothing");
    return step;
}

void CheckOnLine(const WorkMixPatternSetupData& setupData, const std::string& what, int number, int startNumber, int step, int marks) {
    const int offset = number - startNumber;
    // A number before the start is refused first, then one between two marks, then one past the
    // end. A line from 20 by 10 with 5 marks ends at 60: 60 passes with 40 / 10 = 4, 70 fails with
    // 5, and 25 fails on its remainder.
    if (offset < 0 || offset % step != 0 || offset / step >= marks)
        Refuse(setupData, what + " " + std::to_string(number) + " is no mark of the line from " + std::to_string(startNumber) + " by " +
                              std::to_string(step) + " with " + std::to_string(marks) + " marks");
}

void CheckWholeSteps(const WorkMixPatternSetupData& setupData, const std::string& what, int number, int step) {
    // Zero passes, as a count of no steps.
    if (number % step != 0) Refuse(setupData, what + " " + std::to_string(number) + " is no whole count of " + std::to_string(step));
}

void CheckNoCarry(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int step) {
    // Adds only what is left over beyond whole steps. In tens, 23 + 14 passes with 3 + 4 = 7,
    // while 25 + 15 is refused, as 5 + 5 already fills a ten.
    if (leftNumber % step + rightNumber % step >= step)
        Refuse(setupData, std::to_string(leftNumber) + " + " + std::to_string(rightNumber) + " carries into the next " + std::to_string(step));
}

void CheckDrawable(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int step, bool withOnes) {
    // With single ones a remainder can be drawn, so only a carry is refused. Without them both
    // numbers have to be whole steps, and such numbers cannot carry: 20 + 30 passes and 23 + 14
    // does not.
    if (withOnes) {
        CheckNoCarry(setupData, leftNumber, rightNumber, step);
        return;
    }
    CheckWholeSteps(setupData, "the left number", leftNumber, step);
    CheckWholeSteps(setupData, "the right number", rightNumber, step);
}

}  // namespace MyProject::NumberAdditionStep

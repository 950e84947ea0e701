/*
 * Chooses additions of a one-digit number to a two-digit one from a shared problem table.
 * GetPatternMaster finds the task row, has CheckTaskRow prove that each of its numbers can be
 * served, and then draws a number and a second addend until some problem matches both.
 * TaskProblems lists the problems that fit the task without drawing. All three apply the same
 * conditions on tens, second addend and ones, so a change to one has to be made in the others.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToHundred/Common/NumberAdditionUpToHundredUtils.h"
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionUpToHundred {

namespace {

constexpr int kMaxAttempts = 1000;

bool IsRightNumber(int number) { return std::find(RIGHT_NUMBERS.begin(), RIGHT_NUMBERS.end(), number) != RIGHT_NUMBERS.end(); }

// Integer division drops the ones: 47 / 10 is 4, so 40 to 49 all count as tens 4.
bool HasTens(const WorkNumberAddition1PatternMaster& problem, int tens) { return problem.LeftNumber() / 10 == tens; }

// With leftOnesFrom 1, 40 is refused and 41 accepted; with 0 no first addend is refused for its
// ones.
bool HasOnesFrom(const WorkNumberAddition1PatternMaster& problem, int leftOnesFrom) { return problem.LeftNumber() % 10 >= leftOnesFrom; }

// Empty for 0, so error messages mention the ones only when they were restricted.
std::string OnesFrom(int leftOnesFrom) { return leftOnesFrom > 0 ? " and a first addend whose ones are " + std::to_string(leftOnesFrom) + " or more" : ""; }

std::string Where(int taskId, int number) {
    return "up-to-hundred addition: task " + std::to_string(taskId) + ", number " + std::to_string(number) + ": ";
}

}  // namespace

void CheckTaskRow(const WorkNumberAdditionUpToHundred1Master& task, const Problems& problems, int leftOnesFrom) {
    for (int number : task.TotalNumbers()) {
        bool found = false;
        for (const WorkNumberAddition1PatternMaster& problem : problems.All()) {
            // Problems of other tens or with a second addend outside 1 to 8 cannot be drawn for
            // this number, so they are skipped before the carry test.
            if (!HasTens(problem, number / 10) || !IsRightNumber(problem.RightNumber())) continue;
            // 28 + 5 = 33 fails for tens 2, since 33 / 10 is 3; 23 + 5 = 28 passes. This comes
            // before the test of the ones, so a carrying problem is reported even if leftOnesFrom
            // would rule it out.
            if (problem.TotalNumber() / 10 != number / 10)
                throw Platform::InvalidOperationException(Where(task.TaskId(), number) + "the problem " + std::to_string(problem.LeftNumber()) + " + " +
                                                          std::to_string(problem.RightNumber()) + " carries into the next ten");
            // The loop goes on after a match, because the remaining problems still have to pass
            // the carry test.
            found = found || HasOnesFrom(problem, leftOnesFrom);
        }
        if (!found)
            throw Platform::InvalidOperationException(Where(task.TaskId(), number) + "no problem with its tens and a second addend of 1 to 8" +
                                                      OnesFrom(leftOnesFrom));
    }
}

const WorkNumberAddition1PatternMaster& GetPatternMaster(const Tasks& tasks, const Problems& problems, int taskId, int leftOnesFrom) {
    const auto& task = NumberAdditionProblemPicker::FindTaskRow(tasks.All(), taskId);
    CheckTaskRow(task, problems, leftOnesFrom);
    // Every attempt draws both the number and the addend again. The check above gives every number a
    // problem, so a pair that has one comes up; the bound only keeps a fault from spinning for ever.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // Only the tens of the drawn number count: 41 and 45 both lead to first addends from 40 to
        // 49.
        const int tens = UsedValuesStatic::Get(task.TotalNumbers()) / 10;
        const int right = UsedValuesStatic2::Get(RIGHT_NUMBERS);
        std::vector<const WorkNumberAddition1PatternMaster*> pool;
        for (const WorkNumberAddition1PatternMaster& problem : problems.All())
            if (HasTens(problem, tens) && problem.RightNumber() == right && HasOnesFrom(problem, leftOnesFrom)) pool.push_back(&problem);
        // Returns a row of the problem table, not of the local pool, so the reference is good as
        // long as the table's rows are.
        if (!pool.empty()) return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
    }
    throw Platform::InvalidOperationException("up-to-hundred addition: task " + std::to_string(taskId) + ": no problem in " +
                                              std::to_string(kMaxAttempts) + " draws of a number and an addend" + OnesFrom(leftOnesFrom));
}

std::vector<const WorkNumberAddition1PatternMaster*> TaskProblems(const WorkNumberAdditionUpToHundred1Master& task, const Problems& problems,
                                                                  int leftOnesFrom) {
    // Numbers of the row with equal tens merge here: 41, 45 and 52 give 4 and 5.
    std::set<int> tens;
    for (int number : task.TotalNumbers()) tens.insert(number / 10);
    std::vector<const WorkNumberAddition1PatternMaster*> out;
    // Each problem is tested once, so the result follows the table's order. Nothing is checked or
    // thrown here: a task without a fitting problem yields an empty list.
    for (const WorkNumberAddition1PatternMaster& problem : problems.All())
        if (tens.count(problem.LeftNumber() / 10) && IsRightNumber(problem.RightNumber()) && HasOnesFrom(problem, leftOnesFrom)) out.push_back(&problem);
    return out;
}

}  // namespace MyProject::NumberAdditionUpToHundred

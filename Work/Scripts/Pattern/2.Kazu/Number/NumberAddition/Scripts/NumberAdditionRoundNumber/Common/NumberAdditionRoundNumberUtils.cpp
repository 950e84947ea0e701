/*
 * Draws round-ten problems by filtering the shared problem table on a total from the task row and
 * a second addend from RIGHT_NUMBERS. The task row is checked before the draw, and the same two
 * conditions serve the check, the draw and the listing of possible problems, so a change to one
 * must be made in all three.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"
#include <algorithm>
#include <set>
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIdsNotReset.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberStepChoices.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionRoundNumber {

namespace {

bool IsRightNumber(int number) { return std::find(RIGHT_NUMBERS.begin(), RIGHT_NUMBERS.end(), number) != RIGHT_NUMBERS.end(); }

std::string Where(int taskId, int total) { return "round-ten addition: task " + std::to_string(taskId) + ": no problem with the total " + std::to_string(total); }

}  // namespace

void CheckTaskRow(const WorkNumberAdditionRoundNumber1Master& task, const Problems& problems) {
    for (int total : task.TotalNumbers()) {
        const bool found = std::any_of(problems.All().begin(), problems.All().end(), [total](const WorkNumberAddition1PatternMaster& problem) {
            return problem.TotalNumber() == total && IsRightNumber(problem.RightNumber());
        });
        if (!found) throw Platform::InvalidOperationException(Where(task.TaskId(), total) + " and a second addend of 10 to 80");
    }
}

const WorkNumberAddition1PatternMaster& GetPatternMaster(const Tasks& tasks, const Problems& problems, int taskId) {
    const auto& task = NumberAdditionProblemPicker::FindTaskRow(tasks.All(), taskId);
    CheckTaskRow(task, problems);
    // The total is fixed once here; the loop below varies only the second addend.
    const int total = UsedPatternIdsNotReset::Get(task.TotalNumbers());
    // The picker starts over once every addend is used, so it hands out each of them before this ends.
    std::set<int> tried;
    // A set ignores repeats, so the loop ends after eight different addends however often the
    // picker returns the same one. For a total of 50, drawing 70 may find no problem, and a later
    // 20 then matches 30 + 20.
    while (tried.size() < RIGHT_NUMBERS.size()) {
        const int right = UsedValuesStatic2::Get(RIGHT_NUMBERS);
        tried.insert(right);
        std::vector<const WorkNumberAddition1PatternMaster*> pool;
        for (const WorkNumberAddition1PatternMaster& problem : problems.All())
            if (problem.TotalNumber() == total && problem.RightNumber() == right) pool.push_back(&problem);
        // The pool is local, but its pointers lead to rows of the problem table, so the returned
        // reference is valid only as long as that table's rows are.
        if (!pool.empty()) return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
    }
    // CheckTaskRow has already found a match for each total of the row, so this is a backstop that
    // also gives every path an end.
    throw Platform::InvalidOperationException(Where(taskId, total));
}

// The problems come in table order, each row at most once even if the task lists a total twice.
// The pointers refer to the table's own rows and own nothing.
std::vector<const WorkNumberAddition1PatternMaster*> TaskProblems(const WorkNumberAdditionRoundNumber1Master& task, const Problems& problems) {
    const std::vector<int>& totals = task.TotalNumbers();
    std::vector<const WorkNumberAddition1PatternMaster*> out;
    for (const WorkNumberAddition1PatternMaster& problem : problems.All())
        if (std::find(totals.begin(), totals.end(), problem.TotalNumber()) != totals.end() && IsRightNumber(problem.RightNumber())) out.push_back(&problem);
    return out;
}

std::vector<int> ChoiceNumbers(int correctNumber, int addNumber, int spread) { return NumberStepChoices::Create(correctNumber, addNumber, spread); }

}  // namespace MyProject::NumberAdditionRoundNumber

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

bool IsRightNumber(int number) { return std::find(RIGHT_NUMBERS.begin(), RIGHT_NUMBERS.end(), number) != RIGHT_NUMBERS.end(); }

bool HasTens(const WorkNumberAddition1PatternMaster& problem, int tens) { return problem.LeftNumber() / 10 == tens; }

std::string Where(int taskId, int number) {
    return "up-to-hundred addition: task " + std::to_string(taskId) + ", number " + std::to_string(number) + ": ";
}

}  // namespace

void CheckTaskRow(const WorkNumberAdditionUpToHundred1Master& task, const Problems& problems) {
    for (int number : task.TotalNumbers()) {
        bool found = false;
        for (const WorkNumberAddition1PatternMaster& problem : problems.All()) {
            if (!HasTens(problem, number / 10) || !IsRightNumber(problem.RightNumber())) continue;
            if (problem.TotalNumber() / 10 != number / 10)
                throw Platform::InvalidOperationException(Where(task.TaskId(), number) + "the problem " + std::to_string(problem.LeftNumber()) + " + " +
                                                          std::to_string(problem.RightNumber()) + " carries into the next ten");
            found = true;
        }
        if (!found) throw Platform::InvalidOperationException(Where(task.TaskId(), number) + "no problem with its tens and a second addend of 1 to 8");
    }
}

const WorkNumberAddition1PatternMaster& GetPatternMaster(const Tasks& tasks, const Problems& problems, int taskId) {
    const auto& task = NumberAdditionProblemPicker::FindTaskRow(tasks.All(), taskId);
    CheckTaskRow(task, problems);
    const int number = UsedValuesStatic::Get(task.TotalNumbers());
    const int tens = number / 10;
    // The picker starts over once every addend is used, so it hands out each of them before this ends.
    std::set<int> tried;
    while (tried.size() < RIGHT_NUMBERS.size()) {
        const int right = UsedValuesStatic2::Get(RIGHT_NUMBERS);
        tried.insert(right);
        std::vector<const WorkNumberAddition1PatternMaster*> pool;
        for (const WorkNumberAddition1PatternMaster& problem : problems.All())
            if (HasTens(problem, tens) && problem.RightNumber() == right) pool.push_back(&problem);
        if (!pool.empty()) return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
    }
    throw Platform::InvalidOperationException(Where(taskId, number) + "no problem with its tens");
}

}  // namespace MyProject::NumberAdditionUpToHundred

/*
 * Draws three-term subtraction problems for a task and builds the numbers for its choice buttons.
 * Pick is the full path: it has the tables checked, then repeats GetPatternMaster through the
 * scene's record of asked questions and returns a row of the problem table. The check and the draw
 * use the same candidate filter, so a first number that passes the check also has something to
 * draw. Table errors are thrown with the row and task named.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/Common/NumberSubtractThreeNewUtils.h"
#include <algorithm>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTermsQuestion.h"

namespace MyProject::NumberSubtractThreeNew {

namespace {

// The total taken away is computed as first minus result, so how it splits into second and third
// does not matter. With first number 9 and listed totals 5 and 6, a problem leaving 4 qualifies
// because 9 − 4 = 5, whether it is 9 − 3 − 2 or 9 − 4 − 1.
bool Qualifies(const Problem& problem, int firstNumber, const std::vector<int>& subtrahends, int minResult) {
    if (problem.FirstNumber() != firstNumber || problem.ResultNumber() < minResult) return false;
    return std::find(subtrahends.begin(), subtrahends.end(), problem.FirstNumber() - problem.ResultNumber()) != subtrahends.end();
}

// The pointers refer to rows of the problem table, so they are valid only as long as that table
// is.
std::vector<const Problem*> Candidates(const Problems& problems, int firstNumber, const std::vector<int>& subtrahends, int minResult) {
    std::vector<const Problem*> out;
    for (const Problem& problem : problems.All())
        if (Qualifies(problem, firstNumber, subtrahends, minResult)) out.push_back(&problem);
    return out;
}

// Common start of the error texts: "x" and 12 give "x: task 12".
std::string Task(const std::string& where, int taskId) { return where + ": task " + std::to_string(taskId); }

std::string Where(const WorkMixPatternSetupData& setupData) { return "three-term subtraction " + setupData.Row().Id(); }

}  // namespace

// Stops at the first bad entry by throwing. A single candidate above maxResult is enough, since
// the draw picks at random and could land on it.
void CheckTasks(const Tasks& tasks, const Problems& problems, int maxResult, const std::string& where, int minResult) {
    for (const WorkNumberSubtractThreeNew1Master& task : tasks.All()) {
        if (task.FirstNumbers().empty()) throw Platform::InvalidOperationException(Task(where, task.TaskId()) + " lists no first number");
        for (int first : task.FirstNumbers()) {
            const std::string what = Task(where, task.TaskId()) + ": the first number " + std::to_string(first);
            // Problems below minResult are already gone here, so a first number whose only
            // problems leave less than that counts as having none.
            const std::vector<const Problem*> candidates = Candidates(problems, first, task.Subtrahends(), minResult);
            if (candidates.empty()) throw Platform::InvalidOperationException(what + " has no problem taking away a listed total");
            for (const Problem* p : candidates)
                if (p->ResultNumber() > maxResult)
                    throw Platform::InvalidOperationException(what + " may leave " + std::to_string(p->ResultNumber()) + ", above " +
                                                              std::to_string(maxResult));
        }
    }
}

const Problem* GetPatternMaster(const WorkMixPatternSetupData& setupData, int minResult) {
    WorkRowTables& tables = setupData.Tables();
    const WorkNumberSubtractThreeNew1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tables.Get<WorkNumberSubtractThreeNew1Master>("tasks").All(),
                                                                                                   setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(Task(Where(setupData), setupData.TaskId()) + " has no task row");
    // Chooses among the task's first numbers with the scene's used values in mind; CheckTasks has
    // ruled out an empty list when the call comes through Pick.
    const int first = UsedValuesStatic::Get(task->FirstNumbers());
    const std::vector<const Problem*> candidates = Candidates(tables.GetObject<Problems>("problems"), first, task->Subtrahends(), minResult);
    // An empty list has no element to choose, so the caller gets nullptr and must test for it.
    return candidates.empty() ? nullptr : Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates);
}

const Problem& Pick(const WorkMixPatternSetupData& setupData, int maxResult, int minResult) {
    WorkRowTables& tables = setupData.Tables();
    // Has to come before the draw, which relies on every first number having a candidate. It
    // passes the same minResult, so both judge the same set of problems.
    tables.CheckOnce([&] {
        CheckTasks(tables.Get<WorkNumberSubtractThreeNew1Master>("tasks"), tables.GetObject<Problems>("problems"), maxResult, Where(setupData), minResult);
    });
    // The first lambda makes one draw, the second turns it into the text by which questions are
    // told apart. Its null test keeps a failed draw from being dereferenced, and the failure is
    // then reported below.
    const Problem* problem =
        AskedInScene::DrawNew([&] { return GetPatternMaster(setupData, minResult); }, [](const Problem* p) { return p ? NumberTermsQuestion::Of(*p) : ""; });
    // The check above leaves every first number a problem; a table changed under the scene still fails by name.
    if (!problem) throw Platform::InvalidOperationException(Task(Where(setupData), setupData.TaskId()) + " drew a first number without a problem");
    // A reference to the table's own row, not a copy; callers must not hold it beyond the life of
    // the tables.
    return *problem;
}

// The span 2 * count − 1 puts count − 1 neighbours on each side, so enough numbers remain when one
// side is cut off at a limit. For 9 and three choices the span 7 to 11 shrinks to 7, 8 and 9; for
// 1 it shrinks to 1, 2 and 3.
std::vector<int> ChoiceNumbers(int correctNumber, int count) {
    // count 3: correct - 2 .. correct + 2; count 2: correct - 1 .. correct + 1; strictly between 0 and 10.
    return ChoiceNumbersCreator::Create(correctNumber, 2 * count - 1, 10, count, 0);
}

}  // namespace MyProject::NumberSubtractThreeNew

#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Master/Generated/Scripts/Runtime/WorkNumberSubtractMazeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractResultMazeCore1/NumberSubtractResultMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

// What a subtraction result maze row does before the core takes over: check its tables, draw the target,
// gather the subtractions that give it and those a step away, and hand both to the core. The row's
// "formula" says whether they take two or three numbers, and so which numbers must be the task's.
namespace MyProject::NumberSubtractResultMazeWorks {

using TaskRow = WorkNumberSubtractResultMaze1Master;
template <class Formula>
using Formulas = WorkNumberPatternMasterTableObject<Formula>;

inline bool Contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }

// "two_numbers": the number taken is one of the task's.
struct TakesSecond {
    using Formula = WorkNumberSubtract1PatternMaster;
    bool operator()(const std::vector<int>& seconds, const Formula& formula) const { return Contains(seconds, formula.SecondNumber()); }
};
// "three_numbers": both numbers taken are the task's.
struct TakesSecondAndThird {
    using Formula = WorkNumberSubtractThree1PatternMaster;
    bool operator()(const std::vector<int>& seconds, const Formula& formula) const {
        return Contains(seconds, formula.SecondNumber()) && Contains(seconds, formula.ThirdNumber());
    }
};

// The rows, in table order, the task takes whose result is low or high.
template <class Takes>
std::vector<const typename Takes::Formula*> WithResult(const TaskRow& task, const Formulas<typename Takes::Formula>& formulas, int low, int high,
                                                       const Takes& takes = {}) {
    std::vector<const typename Takes::Formula*> out;
    for (const auto& formula : formulas.All())
        if (takes(task.SecondNumbers(), formula) && (formula.ResultNumber() == low || formula.ResultNumber() == high)) out.push_back(&formula);
    return out;
}

// InvalidOperationException "<table> task <id>: ..." for a row without stored grids of its size, without
// a target, with -1 among them (the target picker reads it as none), or with a target that has no
// subtraction or none a step away (every grid has cells off the road).
template <class Takes>
void Validate(const MasterTableObject<TaskRow>& tasks, const std::string& tableName, const Formulas<typename Takes::Formula>& formulas,
              const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(tasks, tableName, grids, [&](const TaskRow& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        if (task.ResultNumbers().empty()) throw Platform::InvalidOperationException(where + "no target");
        for (int target : task.ResultNumbers()) {
            if (target == -1) throw Platform::InvalidOperationException(where + "target -1");
            const size_t rights = WithResult<Takes>(task, formulas, target, target).size();
            const size_t wrongs = WithResult<Takes>(task, formulas, target - 1, target + 1).size();
            if (rights == 0 || wrongs == 0) {
                throw Platform::InvalidOperationException(where + "target " + std::to_string(target) + " has " + std::to_string(rights) +
                                                          " subtractions and " + std::to_string(wrongs) + " a step away");
            }
        }
    });
}

// The row's tables "tasks" and "formulas", checked, a target of the task's row not drawn yet in this
// work scene, and its two pools on the core.
template <class Takes>
Platform::Task<> SetupAsync(NumberSubtractResultMazeCore1Controller& core, const WorkMixPatternSetupData& setupData) {
    using Formula = typename Takes::Formula;
    WorkRowTables& tables = setupData.Tables();
    const std::string& masterTable = setupData.Row().TablePath("tasks");
    const MasterTableObject<TaskRow>& tasks = tables.Get<TaskRow>("tasks");
    const Formulas<Formula>& formulas = tables.GetObject<Formulas<Formula>>("formulas");
    Validate<Takes>(tasks, masterTable, formulas, *WorkGridMaze1PatternMasterTableObject::Load(core.m_gridPatternMasterTable));
    const TaskRow* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(masterTable + ": no task row for task id " + std::to_string(setupData.TaskId()));
    const int target = UsedValuesStatic::Get(task->ResultNumbers());
    const std::vector<const Formula*> rights = WithResult<Takes>(*task, formulas, target, target);
    const std::vector<const Formula*> wrongs = WithResult<Takes>(*task, formulas, target - 1, target + 1);
    co_await core.SetupAsync(setupData, *task, target, rights, wrongs);
}

}  // namespace MyProject::NumberSubtractResultMazeWorks

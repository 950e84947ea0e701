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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Master/Generated/Scripts/Runtime/WorkNumberSubtractMazeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMazeCore1/NumberSubtractMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

// What a subtraction maze row does before the core takes over: check its tables, find the task row,
// keep the formula rows the row's rule allows and hand them to the core. The rule (the row's "rule")
// picks the task row class and keeps(task, formula); nothing else differs between the works.
namespace MyProject::NumberSubtractMazeWorks {

inline bool Contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }
// An empty list limits nothing.
inline bool ContainsOrEmpty(const std::vector<int>& values, int value) { return values.empty() || Contains(values, value); }

template <class Formula>
using Formulas = WorkNumberPatternMasterTableObject<Formula>;

// The rules a row names: which subtractions of the formula table a task row keeps.
// "first_of_pattern_ids": the first number is a pattern id of the common maze task row.
struct FirstOfPatternIds {
    using TaskRow = WorkTaskMazeMaster;
    template <class Formula>
    bool operator()(const TaskRow& task, const Formula& formula) const { return Contains(task.PatternIds(), formula.FirstNumber()); }
};
// "first_and_result": the first number and the result are listed (the tables of these rows share one shape).
struct FirstAndResult {
    using TaskRow = WorkNumberSubtractUpToNineteenMaze1Master;
    template <class Formula>
    bool operator()(const TaskRow& task, const Formula& formula) const {
        return Contains(task.FirstNumbers(), formula.FirstNumber()) && Contains(task.ResultNumbers(), formula.ResultNumber());
    }
};
// "first_second_result": the first number listed; the second number and the result listed where their lists hold any.
struct FirstSecondResult {
    using TaskRow = WorkNumberSubtractTenMaze1Master;
    template <class Formula>
    bool operator()(const TaskRow& task, const Formula& formula) const {
        return Contains(task.FirstNumbers(), formula.FirstNumber()) && ContainsOrEmpty(task.SecondNumbers(), formula.SecondNumber()) &&
               ContainsOrEmpty(task.ResultNumbers(), formula.ResultNumber());
    }
};

// The formula rows, in table order, that the task keeps.
template <class TaskRow, class Formula, class Keeps>
std::vector<const Formula*> Pool(const TaskRow& task, const Formulas<Formula>& formulas, const Keeps& keeps) {
    std::vector<const Formula*> pool;
    for (const auto& formula : formulas.All())
        if (keeps(task, formula)) pool.push_back(&formula);
    return pool;
}

// InvalidOperationException "<table> task <id>: ..." for a row without stored grids of its size or whose
// pool is smaller than the cells of one of them (every cell shows a formula of its own).
template <class TaskRow, class Formula, class Keeps>
void Validate(const MasterTableObject<TaskRow>& tasks, const std::string& tableName, const Formulas<Formula>& formulas,
              const WorkGridMaze1PatternMasterTableObject& grids, const Keeps& keeps) {
    GridMazeWorkFrame::CheckTasks(tasks, tableName, grids, [&](const TaskRow& task, const GridMazeWorkFrame::Grids& sized, const std::string& where) {
        const size_t pool = Pool(task, formulas, keeps).size();
        for (const WorkGridMaze1PatternMaster* grid : sized)
            if (pool < static_cast<size_t>(grid->CellCount()))
                throw Platform::InvalidOperationException(where + std::to_string(pool) + " subtractions for a maze of " + std::to_string(grid->CellCount()) +
                                                          " cells");
    });
}

// The row's tables "tasks" (the rule's task rows) and "formulas" (Formula rows), checked, and the task's
// pool on the core.
template <class Formula, class Keeps>
Platform::Task<> SetupAsync(NumberSubtractMazeCore1Controller& core, const WorkMixPatternSetupData& setupData, Keeps keeps) {
    using TaskRow = typename Keeps::TaskRow;
    WorkRowTables& tables = setupData.Tables();
    const std::string& masterTable = setupData.Row().TablePath("tasks");
    const MasterTableObject<TaskRow>& tasks = tables.Get<TaskRow>("tasks");
    const Formulas<Formula>& formulas = tables.GetObject<Formulas<Formula>>("formulas");
    Validate(tasks, masterTable, formulas, *WorkGridMaze1PatternMasterTableObject::Load(core.m_gridPatternMasterTable), keeps);
    const TaskRow* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(masterTable + ": no task row for task id " + std::to_string(setupData.TaskId()));
    const std::vector<const Formula*> pool = Pool(*task, formulas, keeps);
    co_await core.SetupAsync(setupData, *task, pool);
}

}  // namespace MyProject::NumberSubtractMazeWorks

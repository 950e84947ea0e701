#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/AdditionTableMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionMazeTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

// What an addition maze row does before the core takes over: find the task row in its table "tasks",
// keep the rows of "formulas" the row's rule allows and hand both to the core. The works differ only in
// their tables, their rule and whether their formulas have two or three addends.
namespace MyProject::NumberAdditionMazeWorks {

inline bool Contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }

// The formula rows of the table, in stored order, that keep passes.
template <class Formula, class Keep>
std::vector<const Formula*> Kept(const WorkNumberPatternMasterTableObject<Formula>& formulas, Keep keep) {
    std::vector<const Formula*> out;
    for (const Formula& formula : formulas.All())
        if (keep(formula)) out.push_back(&formula);
    return out;
}

// The rows whose total is a pattern id of the task.
template <class Formula>
std::vector<const Formula*> KeptByPatternTotals(const WorkTaskMazeMaster& task, const WorkNumberPatternMasterTableObject<Formula>& formulas) {
    return Kept(formulas, [&](const Formula& formula) { return Contains(task.PatternIds(), formula.ResultNumber()); });
}

// The rows with a first addend and a total of the task.
template <class TaskRow>
std::vector<const WorkNumberAddition1PatternMaster*> KeptByFirstAndTotals(const TaskRow& task, const WorkNumberAddition1PatternMasterTableObject& formulas) {
    return Kept(formulas, [&](const WorkNumberAddition1PatternMaster& formula) {
        return Contains(task.FirstNumbers(), formula.FirstNumber()) && Contains(task.ResultNumbers(), formula.ResultNumber());
    });
}

// Rule "pattern_totals": a maze task row of the common table, its pattern ids the totals, the rows with
// those totals the formulas (every row when keepAll, as the result mazes take). Core is either addition
// maze core.
template <class Formula, class Core>
Platform::Task<> SetupByPatternTotalsAsync(Core& core, const WorkMixPatternSetupData& setupData, bool keepAll = false) {
    WorkRowTables& tables = setupData.Tables();
    const WorkTaskMazeMaster& task = NumberAdditionProblemPicker::FindTaskRow(tables.Get<WorkTaskMazeMaster>("tasks").All(), setupData.TaskId());
    const auto& formulas = tables.GetObject<WorkNumberPatternMasterTableObject<Formula>>("formulas");
    const std::vector<const Formula*> kept = keepAll ? Kept(formulas, [](const Formula&) { return true; }) : KeptByPatternTotals(task, formulas);
    co_await core.SetupAsync(setupData, task, task.PatternIds(), kept);
}

// Rule "first_and_totals": a task row with first addends and totals of its own (the works with ten and up
// to twenty; their tables share one shape).
template <class Core>
Platform::Task<> SetupByFirstAndTotalsAsync(Core& core, const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const auto& task = NumberAdditionProblemPicker::FindTaskRow(tables.Get<WorkNumberAdditionOfTenMaze1Master>("tasks").All(), setupData.TaskId());
    const auto& formulas = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("formulas");
    co_await core.SetupAsync(setupData, task, task.ResultNumbers(), KeptByFirstAndTotals(task, formulas));
}

// Both formula kinds of a row: "formula" two or three addends.
template <class Core>
Platform::Task<> SetupByPatternTotalsOfRowAsync(Core& core, const WorkMixPatternSetupData& setupData, bool keepAll) {
    if (setupData.Row().Is("formula", "three_numbers")) co_await SetupByPatternTotalsAsync<WorkNumberAdditionThree1PatternMaster>(core, setupData, keepAll);
    else co_await SetupByPatternTotalsAsync<WorkNumberAddition1PatternMaster>(core, setupData, keepAll);
}

}  // namespace MyProject::NumberAdditionMazeWorks

#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

// What the addition maze works do before the core takes over: find the task row, keep the formula
// rows the task allows and hand both to the core. The works differ only in their tables and filter.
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

// A maze task row of the common table: its pattern ids are the totals, the rows with those totals the
// formulas. Core is either addition maze core.
template <class Formula, class Core>
Platform::Task<> SetupByPatternTotalsAsync(Core& core, const WorkMixPatternSetupData& setupData, const std::string& masterTable,
                                           const std::string& formulaMasterTable, bool keepAll = false) {
    const auto tasks = WorkTaskMazeMaster::LoadTableObject(masterTable);
    const WorkTaskMazeMaster& task = NumberAdditionProblemPicker::FindTaskRow(tasks->All(), setupData.TaskId());
    const auto formulas = WorkNumberPatternMasterTableObject<Formula>::Load(formulaMasterTable);
    const std::vector<const Formula*> kept = keepAll ? Kept(*formulas, [](const Formula&) { return true; }) : KeptByPatternTotals(task, *formulas);
    co_await core.SetupAsync(setupData, task, task.PatternIds(), kept);
}

// A task row with first addends and totals of its own (the works with ten and up to twenty).
template <class TaskRow, class Core>
Platform::Task<> SetupByFirstAndTotalsAsync(Core& core, const WorkMixPatternSetupData& setupData, const std::string& masterTable,
                                            const std::string& formulaMasterTable) {
    const auto tasks = TaskRow::LoadTableObject(masterTable);
    const TaskRow& task = NumberAdditionProblemPicker::FindTaskRow(tasks->All(), setupData.TaskId());
    const auto formulas = WorkNumberAddition1PatternMasterTableObject::Load(formulaMasterTable);
    co_await core.SetupAsync(setupData, task, task.ResultNumbers(), KeptByFirstAndTotals(task, *formulas));
}

}  // namespace MyProject::NumberAdditionMazeWorks

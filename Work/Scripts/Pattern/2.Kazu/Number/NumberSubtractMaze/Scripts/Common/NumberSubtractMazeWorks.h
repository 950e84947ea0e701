#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMazeCore1/NumberSubtractMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

// What the subtraction maze works do before the core takes over: check their rows, find the task row,
// keep the formula rows it allows and hand them to the core. A work names its task row (TaskRow), its
// formula row (Formula) and its rule (static bool Keeps(task, formula)); nothing else differs.
namespace MyProject::NumberSubtractMazeWorks {

inline bool Contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }
// An empty list limits nothing.
inline bool ContainsOrEmpty(const std::vector<int>& values, int value) { return values.empty() || Contains(values, value); }

template <class Work>
using Formulas = WorkNumberPatternMasterTableObject<typename Work::Formula>;

// The formula rows, in table order, that the task keeps.
template <class Work>
std::vector<const typename Work::Formula*> Pool(const typename Work::TaskRow& task, const Formulas<Work>& formulas) {
    std::vector<const typename Work::Formula*> pool;
    for (const auto& formula : formulas.All())
        if (Work::Keeps(task, formula)) pool.push_back(&formula);
    return pool;
}

// InvalidOperationException "<table> task <id>: ..." for a row without stored grids of its size or whose
// pool is smaller than the cells of one of them (every cell shows a formula of its own).
template <class Work>
void Validate(const MasterTableObject<typename Work::TaskRow>& tasks, const std::string& tableName, const Formulas<Work>& formulas,
              const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(tasks, tableName, grids, [&](const typename Work::TaskRow& task, const GridMazeWorkFrame::Grids& sized, const std::string& where) {
        const size_t pool = Pool<Work>(task, formulas).size();
        for (const WorkGridMaze1PatternMaster* grid : sized)
            if (pool < static_cast<size_t>(grid->CellCount()))
                throw Platform::InvalidOperationException(where + std::to_string(pool) + " subtractions for a maze of " + std::to_string(grid->CellCount()) +
                                                          " cells");
    });
}

template <class Work>
Platform::Task<> SetupAsync(NumberSubtractMazeCore1Controller& core, const WorkMixPatternSetupData& setupData, const std::string& masterTable,
                            const std::string& formulaMasterTable) {
    const auto tasks = Work::TaskRow::LoadTableObject(masterTable);
    const auto formulas = Formulas<Work>::Load(formulaMasterTable);
    Validate<Work>(*tasks, masterTable, *formulas, *WorkGridMaze1PatternMasterTableObject::Load(core.m_gridPatternMasterTable));
    const auto* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(masterTable + ": no task row for task id " + std::to_string(setupData.TaskId()));
    const std::vector<const typename Work::Formula*> pool = Pool<Work>(*task, *formulas);
    co_await core.SetupAsync(setupData, *task, pool);
}

}  // namespace MyProject::NumberSubtractMazeWorks

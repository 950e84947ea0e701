#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColumnRow.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdsMaster.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

class WorkGridMaze1PatternMaster;
class WorkMixPatternSetupData;

namespace GridMazeCore::GridMazeCore1 {
class GridMazeCore1Controller;
class MazeCellBase;
}  // namespace GridMazeCore::GridMazeCore1

// What every maze on the stored-grid core shares around its own rule: the checks of its rows before
// the first task, the override scale and the hand-over of the filled cells to the core.
namespace GridMazeWorkFrame {

using Grids = std::vector<const WorkGridMaze1PatternMaster*>;

// "<table> task <id>: ", the start of every message about a task row.
std::string Where(const std::string& tableName, int taskId);

// Pair form: scale32 for 3 columns by 2 rows, scale43 for 4 by 3, none for any other size.
std::optional<float> PairScale(const IHasColumnRow& size, float scale32, float scale43);
// Single form: scale32 for 3 by 2 only.
std::optional<float> SingleScale(const IHasColumnRow& size, float scale32);

// The stored grids of the row's size; InvalidOperationException "<where>no stored grid of C by R".
const Grids& GridsOf(const WorkGridMaze1PatternMasterTableObject& grids, const IHasColumnRow& size, const std::string& where);

// InvalidOperationException "<about>no catalogue picture <id>" for an id the catalogue lacks, and
// "<about>the same picture twice" when the two are one: the road could not be told from the rest.
void CheckCataloguePair(const std::string& id1, const std::string& id2, const std::string& about);

// The longest path among the grids.
int LongestPath(const Grids& grids);

// check(row, its grids, where) for every task row, after its size was found among the stored grids.
template <class TaskRow, class Check>
void CheckTasks(const MasterTableObject<TaskRow>& tasks, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids,
                Check check) {
    if (tasks.All().empty()) throw Platform::InvalidOperationException(tableName + ": no task row");
    for (const TaskRow& task : tasks) {
        const std::string where = Where(tableName, task.TaskId());
        check(task, GridsOf(grids, task, where), where);
    }
}

// The pattern rows a task may draw; InvalidOperationException naming the task for no pattern id, an
// id without a row, or fewer than `distinct` different ids (a draw of that many at once could not end).
template <class PatternRow>
std::vector<const PatternRow*> PatternRowsOf(const IHasPatternIdsMaster& task, const MasterTableObject<PatternRow>& patterns, size_t distinct,
                                             const std::string& where) {
    std::vector<const PatternRow*> rows;
    std::vector<int> ids;
    for (int id : task.PatternIds()) {
        const PatternRow* row = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
        if (!row) throw Platform::InvalidOperationException(where + "no pattern row for id " + std::to_string(id));
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
        ids.push_back(id);
        rows.push_back(row);
    }
    if (rows.empty()) throw Platform::InvalidOperationException(where + "no pattern id");
    if (rows.size() < distinct) {
        throw Platform::InvalidOperationException(where + std::to_string(rows.size()) + " different pattern ids, " + std::to_string(distinct) +
                                                  " needed");
    }
    return rows;
}

// CheckTasks for a maze whose pattern rows name two catalogue pictures (CommonSpriteId1, CommonSpriteId2).
template <class Tasks, class Patterns>
void CheckCataloguePairTasks(const Tasks& tasks, const std::string& tableName, const Patterns& patterns,
                             const WorkGridMaze1PatternMasterTableObject& grids) {
    CheckTasks(tasks, tableName, grids, [&](const auto& task, const Grids&, const std::string& where) {
        for (const auto* pattern : PatternRowsOf(task, patterns, 1, where))
            CheckCataloguePair(pattern->CommonSpriteId1(), pattern->CommonSpriteId2(), where + "pattern " + std::to_string(pattern->PatternId()) + ": ");
    });
}

// The row a draw handed out; InvalidOperationException naming the table when it has none.
template <class PatternRow>
const PatternRow& FindPatternRow(const MasterTableObject<PatternRow>& patterns, int patternId, const std::string& tableName) {
    const auto* row = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    if (!row) throw Platform::InvalidOperationException(tableName + ": no pattern row for id " + std::to_string(patternId));
    return *row;
}

// One row per grid place: the road's rows from start to goal, every other place a different row of all
// that is not on the road; InvalidDataException "<where>too few rows for its cells" when they run out.
template <class Row>
std::vector<const Row*> RoadAndOthers(const WorkGridMaze1PatternMaster& grid, const std::vector<const Row*>& road, const std::vector<const Row*>& all,
                                      const std::string& where) {
    std::vector<const Row*> others;
    for (const Row* row : all)
        if (std::find(road.begin(), road.end(), row) == road.end()) others.push_back(row);
    std::vector<const Row*> datas = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<const Row*>(grid, road, others);
    if (std::find(datas.begin(), datas.end(), nullptr) != datas.end()) throw Platform::InvalidDataException(where + "too few rows for its cells");
    return datas;
}

// The pictures of two catalogue ids in random order, loaded bound to owner; either can come second,
// which the pair mazes put on the road.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadPairInRandomOrderAsync(std::string id1, std::string id2,
                                                                                     const Platform::Component* owner);

// Pops the cells in, sets the title and its voice, and awaits the core's setup. The arguments are the
// caller's and outlive the await.
Platform::Task<> PlayInAsync(const WorkMixPatternSetupData& setupData, GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core,
                             const WorkGridMaze1PatternMaster& grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> cells,
                             const std::string& title, const std::string& voice, std::optional<float> scale);
// The same with a list of voices spoken in order.
Platform::Task<> PlayInAsync(const WorkMixPatternSetupData& setupData, GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core,
                             const WorkGridMaze1PatternMaster& grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> cells,
                             const std::string& title, const std::vector<std::string>& voices, std::optional<float> scale);

}  // namespace GridMazeWorkFrame

}  // namespace MyProject

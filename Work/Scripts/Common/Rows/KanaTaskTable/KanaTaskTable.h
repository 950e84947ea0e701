#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::KanaTaskTable {

// What a handed-in task table is called in messages.
inline constexpr const char* kGivenTable = "the given task table";

// A task id that two rows of the table share: logs "<table> マスタの taskId に重複があります" (the
// table named without "Master/") and throws MasterDuplicateKeyException, on every call, so every
// lookup in such a table fails. ids: the table's task ids in row order.
void CheckUniqueTaskIds(const std::vector<int>& ids, const std::string& name);

template <class Row>
void CheckUniqueTaskIds(const MasterTableObject<Row>& table, const std::string& name) {
    std::vector<int> ids;
    ids.reserve(table.All().size());
    for (const Row& row : table) ids.push_back(row.TaskId());
    CheckUniqueTaskIds(ids, name);
}

// The row of the setup's task id in a table; none: InvalidOperationException naming the table. A table
// with a repeated task id fails every lookup (CheckUniqueTaskIds).
template <class Row>
const Row& TaskRowIn(const MasterTableObject<Row>& table, const std::string& name, const WorkMixPatternSetupData& setupData) {
    CheckUniqueTaskIds(table, name);
    const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData);
    if (!row) throw Platform::InvalidOperationException(name + ": no task " + std::to_string(setupData.TaskId()));
    return *row;
}

// The task row of the setup's task id. The table is loaded from its path and checked with validate
// on first use; a table handed in beforehand is used as it is.
template <class Row, class Validate>
const Row& FindTaskRow(std::shared_ptr<const MasterTableObject<Row>>& table, const std::string& path, Validate validate,
                       const WorkMixPatternSetupData& setupData) {
    if (!table) {
        auto loaded = Row::LoadTableObject(path);
        CheckUniqueTaskIds(*loaded, path);
        validate(*loaded, path);
        table = std::move(loaded);
    }
    return TaskRowIn(*table, path, setupData);
}

// A table held by the host's row tables, which outlive the task: shared without owning it.
template <class T>
std::shared_ptr<const T> Held(const T& table) {
    return std::shared_ptr<const T>(std::shared_ptr<const T>(), &table);
}

// The task ids the work's missions play with the setup's row, in order, each once; none for a work
// without missions (a test's board).
std::vector<int> PlayedTaskIds(const WorkMixPatternSetupData& setupData);

// The rows of a work's own tasks: several works may share one task table, each playing its own ids,
// and a work's checks hold for its rows only. A played task without a row is refused, naming it. A
// work without missions owns the whole table.
template <class Row>
std::shared_ptr<const MasterTableObject<Row>> OwnTasks(const MasterTableObject<Row>& table, const std::string& name,
                                                       const WorkMixPatternSetupData& setupData) {
    const std::vector<int> played = PlayedTaskIds(setupData);
    if (played.empty()) return Held(table);
    std::vector<Row> own;
    for (const Row& row : table)
        if (std::find(played.begin(), played.end(), row.TaskId()) != played.end()) own.push_back(row);
    for (int id : played)
        if (std::none_of(own.begin(), own.end(), [id](const Row& row) { return row.TaskId() == id; }))
            throw MasterDataException(name + ": task " + std::to_string(id) + ": no row");
    if (own.size() == table.All().size()) return Held(table);
    return std::make_shared<const MasterTableObject<Row>>(std::move(own));
}

// A work row's task table ("tasks"), its own tasks checked with validate(rows, its path) once per work
// scene, for a core that keeps its table (and may be handed one by a test instead).
template <class Row, class Validate>
std::shared_ptr<const MasterTableObject<Row>> RowTasks(const WorkMixPatternSetupData& setupData, Validate validate) {
    WorkRowTables& tables = setupData.Tables();
    const MasterTableObject<Row>& table = tables.Get<Row>("tasks");
    const std::string path = setupData.Row().TablePath("tasks");
    // The repeated id is the table's fault, told before any work's own check of its rows.
    CheckUniqueTaskIds(table, path);
    tables.CheckOnce([&] { validate(*OwnTasks(table, path, setupData), path); });
    return Held(table);
}

// The same for a work that is a row: the task row in the row's "tasks", checked once per work scene.
template <class Row, class Validate>
const Row& FindTaskRow(const WorkMixPatternSetupData& setupData, Validate validate) {
    return TaskRowIn(*RowTasks<Row>(setupData, validate), setupData.Row().TablePath("tasks"), setupData);
}

// The task row of the setup for a core that keeps its tables: the table handed in (by a test), or else
// the work row's "tasks", read after loadOthers(row tables) has taken the tables the check needs and
// checked once per work scene; path then names the row's table, for messages.
template <class Row, class LoadOthers, class Validate>
const Row& KeptTaskRow(std::shared_ptr<const MasterTableObject<Row>>& table, std::string& path, const WorkMixPatternSetupData& setupData,
                       LoadOthers loadOthers, Validate validate) {
    if (!table) {
        loadOthers(setupData.Tables());
        path = setupData.Row().TablePath("tasks");
        table = RowTasks<Row>(setupData, validate);
    }
    return FindTaskRow(table, path, validate, setupData);
}

// The same, but a table handed in beforehand (a test's rows, checked when handed) stands in for the
// row's "tasks".
template <class Row, class Validate>
const Row& FindTaskRow(const std::shared_ptr<const MasterTableObject<Row>>& given, const WorkMixPatternSetupData& setupData, Validate validate) {
    return given ? TaskRowIn(*given, kGivenTable, setupData) : FindTaskRow<Row>(setupData, validate);
}
// The task table's name for messages: the handed one's, else the row's path.
inline std::string TableName(bool given, const WorkMixPatternSetupData& setupData) {
    return given ? std::string(kGivenTable) : setupData.Row().TablePath("tasks");
}

}  // namespace MyProject::KanaTaskTable

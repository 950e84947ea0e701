#pragma once
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::KanaTaskTable {

// What a handed-in task table is called in messages.
inline constexpr const char* kGivenTable = "the given task table";

// The row of the setup's task id in a table; none: InvalidOperationException naming the table.
template <class Row>
const Row& TaskRowIn(const MasterTableObject<Row>& table, const std::string& name, const WorkMixPatternSetupData& setupData) {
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

// A work row's task table ("tasks"), checked with validate(table, its path) once per work scene, for a
// core that keeps its table (and may be handed one by a test instead).
template <class Row, class Validate>
std::shared_ptr<const MasterTableObject<Row>> RowTasks(const WorkMixPatternSetupData& setupData, Validate validate) {
    WorkRowTables& tables = setupData.Tables();
    const MasterTableObject<Row>& table = tables.Get<Row>("tasks");
    tables.CheckOnce([&] { validate(table, setupData.Row().TablePath("tasks")); });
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

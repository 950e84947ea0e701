#pragma once
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::ClockRowTable {

// The task row of the setup's task in the work row's "tasks" table, as the host holds it. Every row
// is checked with validate(row, path) first; no row for the task: InvalidOperationException naming
// the table.
template <class Row, class Validate>
const Row& TaskRow(const WorkMixPatternSetupData& setupData, Validate validate) {
    const auto& table = setupData.Tables().Get<Row>("tasks");
    const std::string& path = setupData.Row().TablePath("tasks");
    for (const Row& row : table.All()) validate(row, path);
    const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData);
    if (!row) throw Platform::InvalidOperationException(path + ": no task " + std::to_string(setupData.TaskId()));
    return *row;
}

}  // namespace MyProject::ClockRowTable

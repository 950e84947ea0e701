#pragma once
// Included by controllers' sources only: the templates need the table classes complete.
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"

// The task table a work row names ("tasks"), read through the row's tables.
namespace MyProject::TaskTable {

inline const std::string& Path(const WorkMixPatternSetupData& setupData) { return setupData.Row().TablePath("tasks"); }

// The rows, checked once a work scene: check(path, rows) throws naming the bad row.
template <class Row, class Check>
const MasterTableObject<Row>& Load(const WorkMixPatternSetupData& setupData, Check check) {
    const MasterTableObject<Row>& table = setupData.Tables().Get<Row>("tasks");
    setupData.Tables().CheckOnce([&] { check(Path(setupData), table.All()); });
    return table;
}

// The task's row in the rows of the row's table `name`; InvalidOperationException naming the table when
// it has none.
template <class Rows>
const auto& TaskRow(const Rows& rows, const WorkMixPatternSetupData& setupData, const std::string& name = "tasks") {
    const auto* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, setupData.TaskId());
    if (!row)
        throw Platform::InvalidOperationException(setupData.Row().TablePath(name) + ": no row for task id " + std::to_string(setupData.TaskId()));
    return *row;
}

}  // namespace MyProject::TaskTable

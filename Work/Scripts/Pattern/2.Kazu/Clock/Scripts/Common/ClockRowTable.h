#pragma once
#include <string>
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::ClockRowTable {

// The task row of the setup's task in the work row's "tasks" table, as the host holds it. Every row
// is checked with validate(row, path) once per work scene; no row for the task:
// InvalidOperationException naming the table.
template <class Row, class Validate>
const Row& TaskRow(const WorkMixPatternSetupData& setupData, Validate validate) {
    return KanaTaskTable::FindTaskRow<Row>(setupData, [&](const MasterTableObject<Row>& table, const std::string& path) {
        for (const Row& row : table.All()) validate(row, path);
    });
}

}  // namespace MyProject::ClockRowTable

#pragma once
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberSubtractTaskRow {

// The task's row of a subtraction work's table; a missing row fails the setup with the table named.
template <class Table>
const auto& Find(const Table& table, const std::string& tableName, int taskId) {
    const auto* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), taskId);
    if (!row) throw Platform::InvalidOperationException(tableName + ": no task row for task id " + std::to_string(taskId));
    return *row;
}

}  // namespace MyProject::NumberSubtractTaskRow

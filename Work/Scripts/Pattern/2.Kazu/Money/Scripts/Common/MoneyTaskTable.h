#pragma once
// Included by the money controllers' sources only: the templates need the table classes complete.
#include "Work/Scripts/Common/Rows/TaskTable.h"

// The task table a money work's row names ("tasks"), read through the row's tables.
namespace MyProject::MoneyTaskTable {

using TaskTable::Load;
using TaskTable::Path;
using TaskTable::TaskRow;

}  // namespace MyProject::MoneyTaskTable

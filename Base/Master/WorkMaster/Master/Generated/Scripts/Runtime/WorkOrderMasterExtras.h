#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

namespace WorkOrderMasterExtensionMethods {
// The works of the rows in menu order, each folder row replaced by its folder's works; a work that does not
// open (IsPlayable) is left out.
std::vector<WorkId> GetOrderedWorkIds(std::span<const WorkOrderMaster* const> rows);
std::vector<WorkId> GetOrderedWorkIds(std::span<const WorkOrderMaster> rows);
// Whether a work opens from the menu: it has task rows for missions 1 to 10 and every pattern they name has
// its task template in the built-in resources. The one rule every list of works a child is shown follows
// (the flat order, the menu's cells and its folders), so no card leads to a screen that cannot start.
// Worked out once per resource root.
bool IsPlayable(const WorkId& workId);
}  // namespace WorkOrderMasterExtensionMethods

}  // namespace MyProject

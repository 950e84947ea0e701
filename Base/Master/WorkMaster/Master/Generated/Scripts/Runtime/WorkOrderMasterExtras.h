#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

namespace WorkOrderMasterExtensionMethods {
// The works of the rows in menu order, each folder row replaced by its folder's works.
std::vector<WorkId> GetOrderedWorkIds(std::span<const WorkOrderMaster* const> rows);
std::vector<WorkId> GetOrderedWorkIds(std::span<const WorkOrderMaster> rows);
}  // namespace WorkOrderMasterExtensionMethods

}  // namespace MyProject

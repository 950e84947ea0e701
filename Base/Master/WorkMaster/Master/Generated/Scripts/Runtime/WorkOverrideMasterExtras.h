#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOverrideMaster.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

namespace WorkOverrideMasterExtensionMethods {
// The first row for the work whose missions hold the number; nullptr when none.
const WorkOverrideMaster* FindBy(std::span<const WorkOverrideMaster> rows, const WorkId& workId, MissionNumber missionNumber);
}  // namespace WorkOverrideMasterExtensionMethods

}  // namespace MyProject

#pragma once
#include <string>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/UI/Work/WorkFileImageType.h"

namespace MyProject::WorkPicturePaths {

// Built-in resource paths of the pictures drawn per work type. ArgumentOutOfRangeException naming
// "workType" or "workFileImageType" for a value outside the tables.
std::string GetWorkFilePath(WorkType workType, WorkFileImageType kind);
std::string GetNewBadgePath(WorkType workType);
std::string GetUpdateBadgePath(WorkType workType);

}  // namespace MyProject::WorkPicturePaths

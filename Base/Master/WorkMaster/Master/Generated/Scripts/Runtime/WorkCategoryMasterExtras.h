#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkCategoryColorId.h"

namespace MyProject {

namespace WorkCategoryMasterExtensionMethods {
// For each name, the id of the first row whose category equals it; a name without a row gives the
// empty text (such content breaks an invariant of the catalogue).
std::vector<std::string> WorkCategoryToWorkCategoryId(std::span<const WorkCategoryMaster> rows, std::span<const std::string> workCategories);
}  // namespace WorkCategoryMasterExtensionMethods

}  // namespace MyProject

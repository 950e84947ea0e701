/*
 * Offers the lookup of a colour row by id, either from the text itself or from an item that
 * carries it.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkCategoryColorId.h"
#include "Platform/Core/Color.h"

namespace MyProject {

using WorkCategoryColorMasterTableObject = MasterTableObject<WorkCategoryColorMaster>;

namespace WorkCategoryColorMasterExtensionMethods {
// The id is compared exactly, and an id without a row gives nullptr.
const WorkCategoryColorMaster* FindByWorkCategoryColorId(std::span<const WorkCategoryColorMaster> rows, const std::string& workCategoryColorId);
// Only reads the id from the item, so the item need not outlive the call, while the rows must.
inline const WorkCategoryColorMaster* FindByWorkCategoryColorId(std::span<const WorkCategoryColorMaster> rows, const IHasWorkCategoryColorId& item) {
    return FindByWorkCategoryColorId(rows, item.WorkCategoryColorId());
}
}  // namespace WorkCategoryColorMasterExtensionMethods

}  // namespace MyProject

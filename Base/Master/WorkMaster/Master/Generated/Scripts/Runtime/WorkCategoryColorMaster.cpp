/*
 * Finds a colour row by its id with a linear scan.
 */
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"

namespace MyProject {

const WorkCategoryColorMaster* WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(std::span<const WorkCategoryColorMaster> rows,
                                                                                                 const std::string& workCategoryColorId) {
    // Iterates by reference so that the returned address points into the caller's rows, not at a
    // loop copy; the first match wins.
    for (const WorkCategoryColorMaster& row : rows)
        if (row.WorkCategoryColorId() == workCategoryColorId) return &row;
    return nullptr;
}

}  // namespace MyProject

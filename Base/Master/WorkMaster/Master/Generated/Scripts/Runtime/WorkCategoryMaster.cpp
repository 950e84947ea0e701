/*
 * Derives a category's display values and maps category names to ids.
 */
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void WorkCategoryMaster::Import() {
    // The name is shown if it is not blank; otherwise the category text takes its place.
    a1 = MasterText::IsNotBlank(d) ? d : b;
    // Built even for a blank sprite name, leaving only the prefix; the next flag tells the two
    // cases apart.
    a2 = "work_search_icon/" + c;
    a3 = MasterText::IsNotBlank(c);
    a4 = MasterText::IsNotBlank(m);
}

std::vector<std::string> WorkCategoryMasterExtensionMethods::WorkCategoryToWorkCategoryId(std::span<const WorkCategoryMaster> rows,
                                                                                         std::span<const std::string> workCategories) {
    std::vector<std::string> out;
    out.reserve(workCategories.size());
    for (const std::string& name : workCategories) {
        // Declared inside the loop, so each name starts out empty and no earlier id carries over.
        std::string id;
        for (const WorkCategoryMaster& row : rows)
            if (row.WorkCategory() == name) {
                id = row.WorkCategoryId();
                break;
            }
        out.push_back(std::move(id));
    }
    return out;
}

}  // namespace MyProject

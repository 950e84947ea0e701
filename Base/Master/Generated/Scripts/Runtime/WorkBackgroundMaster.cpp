/*
 * Builds the resource paths of a background from its name and gathers the rows marked for work
 * use. The three default getters share one lazily built result, so their lists have the same
 * length and order: entry i of each belongs to the same row.
 */
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"

namespace MyProject {

void WorkBackgroundMaster::Import() {
    a1 = TEMPLATE_FOLDER + a;
    b1 = "work_background_preview/" + a;
}

namespace {
struct Defaults {
    std::vector<const WorkBackgroundMaster*> masters;
    std::vector<int> ids;
    std::vector<std::string> templatePaths;
};

// Computed once: the rows it points at stay held by the table's key index.
const Defaults& GetDefaults() {
    static const Defaults defaults = [] {
        Defaults d;
        // Called for its effect only, before the pointers below are taken; the result is not used.
        WorkBackgroundMasterTable::Names();
        for (const WorkBackgroundMaster& row : WorkBackgroundMasterTable::All()) {
            // Rows without the flag are missing from all three lists, which keeps their indexes
            // aligned.
            if (!row.IsUseWork()) continue;
            d.masters.push_back(&row);
            d.ids.push_back(row.WorkBackgroundId());
            d.templatePaths.push_back(row.TemplatePath());
        }
        return d;
    }();
    return defaults;
}
}  // namespace

const std::vector<const WorkBackgroundMaster*>& WorkBackgroundMasterTable::DefaultWorkBackgroundMasters() { return GetDefaults().masters; }
const std::vector<int>& WorkBackgroundMasterTable::DefaultWorkBackgroundIds() { return GetDefaults().ids; }
const std::vector<std::string>& WorkBackgroundMasterTable::DefaultWorkBackgroundTemplatePaths() { return GetDefaults().templatePaths; }

}  // namespace MyProject

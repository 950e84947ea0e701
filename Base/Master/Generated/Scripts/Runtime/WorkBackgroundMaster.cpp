#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"

namespace MyProject {

WorkBackgroundMaster::WorkBackgroundMaster(std::string name, int workBackgroundId, int order, bool isUseWork)
    : a(std::move(name)), b(workBackgroundId), c(order), d(isUseWork) {
    Import();
}

void WorkBackgroundMaster::Import() {
    a1 = TEMPLATE_FOLDER + a;
    b1 = "work_background_preview/" + a;
}

std::string WorkBackgroundMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<WorkBackgroundMaster> WorkBackgroundMaster::ParseTable(const std::string& text, const std::string& tableName) {
    std::vector<WorkBackgroundMaster> rows = MasterJson::ParseRows<WorkBackgroundMaster>(text, tableName);
    for (WorkBackgroundMaster& row : rows) row.Import();
    return rows;
}

namespace {
KeyedResourceMasterTable<WorkBackgroundMaster, std::string>& Core() {
    static KeyedResourceMasterTable<WorkBackgroundMaster, std::string> table("work_background", "name", &WorkBackgroundMaster::ParseTable,
                                                                             [](const WorkBackgroundMaster& r) { return r.Name(); });
    return table;
}

struct Defaults {
    std::vector<const WorkBackgroundMaster*> masters;
    std::vector<int> ids;
    std::vector<std::string> templatePaths;
};

// Computed once: the rows it points at stay held by the table's key index.
const Defaults& GetDefaults() {
    static const Defaults defaults = [] {
        Defaults d;
        Core().Keys();
        for (const WorkBackgroundMaster& row : Core().All()) {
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

const std::vector<WorkBackgroundMaster>& WorkBackgroundMasterTable::All() { return Core().All(); }
const std::vector<std::string>& WorkBackgroundMasterTable::Names() { return Core().Keys(); }
const WorkBackgroundMaster* WorkBackgroundMasterTable::FindByName(const std::string& name) { return Core().FindBy(name); }
const std::vector<const WorkBackgroundMaster*>& WorkBackgroundMasterTable::DefaultWorkBackgroundMasters() { return GetDefaults().masters; }
const std::vector<int>& WorkBackgroundMasterTable::DefaultWorkBackgroundIds() { return GetDefaults().ids; }
const std::vector<std::string>& WorkBackgroundMasterTable::DefaultWorkBackgroundTemplatePaths() { return GetDefaults().templatePaths; }

}  // namespace MyProject

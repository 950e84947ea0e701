#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

WorkPatternMaster::WorkPatternMaster(std::string workPatternId, std::string templateFileName) : a(std::move(workPatternId)), b(std::move(templateFileName)) {
    Import();
}

void WorkPatternMaster::Import() { a1 = MasterText::ReplaceAll("Work/" + b, TEMPLATE_EXTENSION, ""); }

std::string WorkPatternMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<WorkPatternMaster> WorkPatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkPatternMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<WorkPatternMaster, std::string>& Core() {
    static KeyedResourceMasterTable<WorkPatternMaster, std::string> table("work_pattern", "workPatternId", &WorkPatternMaster::ParseTable,
                                                                          [](const WorkPatternMaster& r) { return r.WorkPatternId(); });
    return table;
}
}  // namespace

const std::vector<WorkPatternMaster>& WorkPatternMasterTable::All() { return Core().All(); }
const std::vector<std::string>& WorkPatternMasterTable::WorkPatternIds() { return Core().Keys(); }
const WorkPatternMaster* WorkPatternMasterTable::FindByWorkPatternId(const std::string& id) { return Core().FindBy(id); }
std::vector<const WorkPatternMaster*> WorkPatternMasterTable::FindAllByWorkPatternId(std::span<const std::string> ids) { return Core().FindAllBy(ids); }

}  // namespace MyProject

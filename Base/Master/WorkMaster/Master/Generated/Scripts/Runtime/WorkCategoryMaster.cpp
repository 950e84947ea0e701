#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

WorkCategoryMaster::WorkCategoryMaster(std::string workCategoryId, std::string workCategory, std::string spriteName, std::string name,
                                       std::string workCategoryColorId, std::string workType, bool isAll, bool isNew, bool isUpdate,
                                       bool isDevelopment, bool isEnable, bool isEnableOnRelease, std::string voiceFileName)
    : a(std::move(workCategoryId)),
      b(std::move(workCategory)),
      c(std::move(spriteName)),
      d(std::move(name)),
      e(std::move(workCategoryColorId)),
      f(std::move(workType)),
      g(isAll),
      h(isNew),
      i(isUpdate),
      j(isDevelopment),
      k(isEnable),
      l(isEnableOnRelease),
      m(std::move(voiceFileName)) {
    Import();
}

void WorkCategoryMaster::Import() {
    a1 = MasterText::IsNotBlank(d) ? d : b;
    a2 = "work_search_icon/" + c;
    a3 = MasterText::IsNotBlank(c);
    a4 = MasterText::IsNotBlank(m);
}

std::string WorkCategoryMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<WorkCategoryMaster> WorkCategoryMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkCategoryMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<WorkCategoryMaster, std::string>& Core() {
    static KeyedResourceMasterTable<WorkCategoryMaster, std::string> table("work_category", "workCategoryId", &WorkCategoryMaster::ParseTable,
                                                                           [](const WorkCategoryMaster& r) { return r.WorkCategoryId(); });
    return table;
}
}  // namespace

const std::vector<WorkCategoryMaster>& WorkCategoryMasterTable::All() { return Core().All(); }
const std::vector<std::string>& WorkCategoryMasterTable::WorkCategoryIds() { return Core().Keys(); }
const WorkCategoryMaster* WorkCategoryMasterTable::FindByWorkCategoryId(const std::string& id) { return Core().FindBy(id); }
std::vector<const WorkCategoryMaster*> WorkCategoryMasterTable::FindAllByWorkCategoryId(std::span<const std::string> ids) {
    return Core().FindAllBy(ids);
}

std::vector<std::string> WorkCategoryMasterExtensionMethods::WorkCategoryToWorkCategoryId(std::span<const WorkCategoryMaster> rows,
                                                                                         std::span<const std::string> workCategories) {
    std::vector<std::string> out;
    out.reserve(workCategories.size());
    for (const std::string& name : workCategories) {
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

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

std::string WorkCategoryColorMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<WorkCategoryColorMaster> WorkCategoryColorMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkCategoryColorMaster>(text, tableName);
}

std::shared_ptr<MasterTableObject<WorkCategoryColorMaster>> WorkCategoryColorMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkCategoryColorMaster>(resourceName, &ParseTable);
}

const WorkCategoryColorMaster* WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(std::span<const WorkCategoryColorMaster> rows,
                                                                                                 const std::string& workCategoryColorId) {
    for (const WorkCategoryColorMaster& row : rows)
        if (row.WorkCategoryColorId() == workCategoryColorId) return &row;
    return nullptr;
}

}  // namespace MyProject

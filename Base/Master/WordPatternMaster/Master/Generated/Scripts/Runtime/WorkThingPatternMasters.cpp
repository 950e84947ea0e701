#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkThingPatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

std::string WorkThingPatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkThingPatternMaster> WorkThingPatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkThingPatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkThingPatternMaster>> WorkThingPatternMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkThingPatternMaster>(resourceName, &ParseTable);
}

std::string WorkThingCommonSpriteMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkThingCommonSpriteMaster> WorkThingCommonSpriteMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkThingCommonSpriteMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkThingCommonSpriteMaster>> WorkThingCommonSpriteMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkThingCommonSpriteMaster>(resourceName, &ParseTable);
}

std::vector<std::string> WorkThingPatternMasterExtensionMethods::GetMultilineSentenceWithColorTag(std::span<const WorkThingPatternMaster* const> rows) {
    std::vector<std::string> out;
    for (const auto* row : rows) out.push_back(row->MultilineSentenceWithColorTag());
    return out;
}

}  // namespace MyProject

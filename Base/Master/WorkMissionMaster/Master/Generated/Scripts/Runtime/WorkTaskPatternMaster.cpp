/*
 * Gives two row types, one for task patterns and one for choice counts, their text output, parsing
 * and table loading. All of it is delegated to shared templates, and the two halves differ just in
 * the row type.
 */
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

std::string WorkTaskPatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkTaskPatternMaster> WorkTaskPatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkTaskPatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkTaskPatternMaster>> WorkTaskPatternMaster::LoadTableObject(const std::string& resourceName) {
    // Within a member function ParseTable means this class's own, so the loader gets the parser
    // matching the row type.
    return LoadReferencedMasterTable<WorkTaskPatternMaster>(resourceName, &ParseTable);
}

std::string WorkTaskChoiceCountPatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkTaskChoiceCountPatternMaster> WorkTaskChoiceCountPatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkTaskChoiceCountPatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkTaskChoiceCountPatternMaster>> WorkTaskChoiceCountPatternMaster::LoadTableObject(
    const std::string& resourceName) {
    // Returns shared ownership, so the table lives as long as any holder keeps the pointer.
    return LoadReferencedMasterTable<WorkTaskChoiceCountPatternMaster>(resourceName, &ParseTable);
}

}  // namespace MyProject

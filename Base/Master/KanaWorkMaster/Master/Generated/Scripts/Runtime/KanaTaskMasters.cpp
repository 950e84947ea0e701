/*
 * Connects four kinds of kana task rows to the shared JSON and table-loading helpers. Within each
 * class, ToString writes a row, ParseTable turns table text into rows, and LoadTableObject hands
 * that same ParseTable to the loader for a named resource. Text parsed directly and tables loaded
 * by name therefore share one parser per row type. The classes differ here only in their row type,
 * so logic common to them sits in the helpers.
 */
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

std::string WorkCharacterLevel2Master::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkCharacterLevel2Master> WorkCharacterLevel2Master::ParseTable(const std::string& text, const std::string& tableName) {
    // The template argument decides the row type; tableName is only passed along with the text.
    return MasterJson::ParseRows<WorkCharacterLevel2Master>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkCharacterLevel2Master>> WorkCharacterLevel2Master::LoadTableObject(const std::string& resourceName) {
    // ParseTable is passed as a function pointer and is not called here, so when it runs is up to
    // the loader.
    return LoadReferencedMasterTable<WorkCharacterLevel2Master>(resourceName, &ParseTable);
}

std::string WorkKatakanaLevel3Master::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkKatakanaLevel3Master> WorkKatakanaLevel3Master::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkKatakanaLevel3Master>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkKatakanaLevel3Master>> WorkKatakanaLevel3Master::LoadTableObject(const std::string& resourceName) {
    // The unqualified ParseTable is this class's own static method, so the row type in the angle
    // brackets must name the same class.
    return LoadReferencedMasterTable<WorkKatakanaLevel3Master>(resourceName, &ParseTable);
}

std::string WorkDakutenHandakutenTableMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkDakutenHandakutenTableMaster> WorkDakutenHandakutenTableMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkDakutenHandakutenTableMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkDakutenHandakutenTableMaster>> WorkDakutenHandakutenTableMaster::LoadTableObject(const std::string& resourceName) {
    // The caller gets shared ownership: the table object stays alive as long as someone holds the
    // pointer.
    return LoadReferencedMasterTable<WorkDakutenHandakutenTableMaster>(resourceName, &ParseTable);
}

std::string WorkDrawCharacterFillCharacterMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkDrawCharacterFillCharacterMaster> WorkDrawCharacterFillCharacterMaster::ParseTable(const std::string& text, const std::string& tableName) {
    // The rows come back by value in a vector that belongs to the caller.
    return MasterJson::ParseRows<WorkDrawCharacterFillCharacterMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkDrawCharacterFillCharacterMaster>> WorkDrawCharacterFillCharacterMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkDrawCharacterFillCharacterMaster>(resourceName, &ParseTable);
}

}  // namespace MyProject

#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

ClockSpriteMaster::ClockSpriteMaster(int clockSpriteId, bool isDigital, std::string fileName, Platform::Color color, int sizeId)
    : a(clockSpriteId), b(isDigital), c(std::move(fileName)), d(color), e(sizeId) {
    Import();
}

void ClockSpriteMaster::Import() { a1 = "Sprites/" + c + ".png"; }

std::string ClockSpriteMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<ClockSpriteMaster> ClockSpriteMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<ClockSpriteMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<ClockSpriteMaster>> ClockSpriteMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<ClockSpriteMaster>(resourceName, &ParseTable);
}

WorkClockSpriteMaster::WorkClockSpriteMaster(int sizeId, std::string colorId) : a(sizeId), b(std::move(colorId)) {}

std::string WorkClockSpriteMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkClockSpriteMaster> WorkClockSpriteMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkClockSpriteMaster>(text, tableName);
}

const std::vector<WorkClockSpriteMaster>& WorkClockSpriteMasterTable::All() {
    static ResourceMasterTable<WorkClockSpriteMaster> table("work_clock_sprite", &WorkClockSpriteMaster::ParseTable);
    return table.All();
}

}  // namespace MyProject

#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"

namespace MyProject {

SealMaster::SealMaster(int sealId, bool isDefault, std::string fileName, std::string outlinedFileName, CommonSpriteColorType colorType,
                       std::string categoryTag)
    : a(sealId), b(isDefault), c(std::move(fileName)), d(std::move(outlinedFileName)), e(colorType), f(std::move(categoryTag)) {
    Import();
}

void SealMaster::Import() {
    a1 = "seal/" + c;
    b1 = "seal_outline/" + d;
}

std::string SealMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<SealMaster> SealMaster::ParseTable(const std::string& text, const std::string& tableName) {
    std::vector<SealMaster> rows = MasterJson::ParseRows<SealMaster>(text, tableName);
    for (SealMaster& row : rows) row.Import();
    return rows;
}

namespace {
KeyedResourceMasterTable<SealMaster, int>& Core() {
    static KeyedResourceMasterTable<SealMaster, int> table("seal", "sealId", &SealMaster::ParseTable, [](const SealMaster& r) { return r.SealId(); });
    return table;
}
}  // namespace

const std::vector<SealMaster>& SealMasterTable::All() { return Core().All(); }
const std::vector<int>& SealMasterTable::SealIds() { return Core().Keys(); }
const SealMaster* SealMasterTable::FindBySealId(int sealId) { return Core().FindBy(sealId); }
std::vector<const SealMaster*> SealMasterTable::FindAllBySealId(std::span<const int> sealIds) { return Core().FindAllBy(sealIds); }

}  // namespace MyProject

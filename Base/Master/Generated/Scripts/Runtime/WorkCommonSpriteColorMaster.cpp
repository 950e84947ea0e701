/*
 * Keeps the picture-to-colour rows in one keyed table, created on first use, and forwards the
 * lookups to it. It also turns a row into text through the shared JSON helper.
 */
#include "Base/Master/Generated/Scripts/Runtime/WorkCommonSpriteColorMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"

namespace MyProject {

std::string WorkCommonSpriteColorMaster::ToString() const { return MasterJson::ToString(*this); }

namespace {
// Returned by reference so that every lookup works on the same table instead of loading its own.
KeyedResourceMasterTable<WorkCommonSpriteColorMaster, std::string>& Core() {
    static KeyedResourceMasterTable<WorkCommonSpriteColorMaster, std::string> table(
        "work_common_sprite_color", "commonSpriteId", &MasterJson::ParseRows<WorkCommonSpriteColorMaster>,
        [](const WorkCommonSpriteColorMaster& r) { return r.CommonSpriteId(); });
    return table;
}
}  // namespace

const std::vector<WorkCommonSpriteColorMaster>& WorkCommonSpriteColorMasterTable::All() { return Core().All(); }
const std::vector<std::string>& WorkCommonSpriteColorMasterTable::CommonSpriteIds() { return Core().Keys(); }
const WorkCommonSpriteColorMaster* WorkCommonSpriteColorMasterTable::FindByCommonSpriteId(const std::string& id) { return Core().FindBy(id); }

}  // namespace MyProject

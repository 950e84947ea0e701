/*
 * Keeps the colour rows in one keyed table and forwards each public lookup to it. The table object
 * is created on the first call to Core and shared by all later ones.
 */
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"

namespace MyProject {

namespace {
KeyedResourceMasterTable<CommonSpriteColorMaster, CommonSpriteColorType>& Core() {
    // A function-local static is initialised once, even with concurrent first calls, and does not
    // depend on the initialisation order of other globals. The lambda tells the table which field
    // is the key.
    static KeyedResourceMasterTable<CommonSpriteColorMaster, CommonSpriteColorType> table(
        "common_sprite_color", "colorType", &MasterJson::ParseRows<CommonSpriteColorMaster>,
        [](const CommonSpriteColorMaster& r) { return r.ColorType(); });
    return table;
}
}  // namespace

const std::vector<CommonSpriteColorMaster>& CommonSpriteColorMasterTable::All() { return Core().All(); }
const std::vector<CommonSpriteColorType>& CommonSpriteColorMasterTable::ColorTypes() { return Core().Keys(); }
const CommonSpriteColorMaster* CommonSpriteColorMasterTable::FindByColorType(CommonSpriteColorType colorType) { return Core().FindBy(colorType); }
std::vector<const CommonSpriteColorMaster*> CommonSpriteColorMasterTable::FindAllByColorType(std::span<const CommonSpriteColorType> colorTypes) {
    return Core().FindAllBy(colorTypes);
}

}  // namespace MyProject

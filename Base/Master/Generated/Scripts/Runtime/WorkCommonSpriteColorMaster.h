/*
 * Links a picture id to a colour type and gives access to the table of these links. The row stores
 * only the type; the shades belong to the colour table, which is looked up separately with that
 * type.
 */
#pragma once
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"

namespace MyProject {

// The colour of one picture of the common picture catalogue; a picture without a row has none.
class WorkCommonSpriteColorMaster final {
public:
    WorkCommonSpriteColorMaster(std::string commonSpriteId, CommonSpriteColorType colorType) : a(std::move(commonSpriteId)), b(colorType) {}
    const std::string& CommonSpriteId() const { return a; }
    CommonSpriteColorType ColorType() const { return b; }
    std::string ToString() const;

private:
    friend struct MasterRowAccess;
    // Leaves an empty id and the colour NONE, to be filled through Fields by MasterRowAccess.
    WorkCommonSpriteColorMaster() = default;
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Both fields are authored; this row derives nothing and so has no Import step.
        v("a", s.a), v("b", s.b);
    }
    std::string a;
    CommonSpriteColorType b = CommonSpriteColorType::NONE;
};

// "Master/work_common_sprite_color", keyed by picture id.
class WorkCommonSpriteColorMasterTable final {
public:
    WorkCommonSpriteColorMasterTable() = delete;
    static const std::vector<WorkCommonSpriteColorMaster>& All();
    static const std::vector<std::string>& CommonSpriteIds();
    // The id is compared as a whole key, so it must be given as it stands in the table.
    static const WorkCommonSpriteColorMaster* FindByCommonSpriteId(const std::string& commonSpriteId);
    static const WorkCommonSpriteColorMaster* FindByCommonSpriteIdCanBeNull(const std::string& id) { return FindByCommonSpriteId(id); }
};

}  // namespace MyProject

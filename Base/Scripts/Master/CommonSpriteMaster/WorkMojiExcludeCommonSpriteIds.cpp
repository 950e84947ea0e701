/*
 * Decides which catalogue pictures letter works may use, by comparing ids with a short fixed list,
 * and collects the usable ones from the catalogue table. The collected pointers refer to the
 * table's rows.
 */
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"

#include <array>
#include <string_view>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"

namespace MyProject {

namespace {
constexpr std::array<std::string_view, 5> kExcluded{"128", "130", "132", "133", "141"};
}

// Ids are compared as text, so 0128 would not count as 128. An unknown id is usable.
bool WorkMojiExcludeCommonSpriteIds::IsUse(const std::string& commonSpriteId) {
    for (std::string_view id : kExcluded)
        if (id == commonSpriteId) return false;
    return true;
}

bool WorkMojiExcludeCommonSpriteIds::IsUse(const CommonSpriteMaster& picture) { return IsUse(picture.CommonSpriteId()); }

std::vector<const CommonSpriteMaster*> WorkMojiExcludeCommonSpriteIds::UsablePictures(bool onePerGroup, const std::function<bool(const CommonSpriteMaster&)>& keep) {
    std::vector<const CommonSpriteMaster*> pool;
    auto add = [&](const CommonSpriteMaster& picture) {
        // An empty keep is tested first because calling an empty std::function throws.
        if (IsUse(picture) && (!keep || keep(picture))) pool.push_back(&picture);
    };
    // With one picture per group, a group whose first picture is excluded or rejected drops out
    // entirely.
    if (onePerGroup)
        for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) add(*picture);
    else
        for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All()) add(picture);
    return pool;
}

}  // namespace MyProject

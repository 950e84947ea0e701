#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"

#include <array>
#include <string_view>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"

namespace MyProject {

namespace {
constexpr std::array<std::string_view, 5> kExcluded{"128", "130", "132", "133", "141"};
}

bool WorkMojiExcludeCommonSpriteIds::IsUse(const std::string& commonSpriteId) {
    for (std::string_view id : kExcluded)
        if (id == commonSpriteId) return false;
    return true;
}

bool WorkMojiExcludeCommonSpriteIds::IsUse(const CommonSpriteMaster& picture) { return IsUse(picture.CommonSpriteId()); }

}  // namespace MyProject

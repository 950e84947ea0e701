/*
 * Static access to the colour rows, as a whole list or by colour type. Rows are handed out as
 * pointers or references to const, so callers cannot change them.
 */
#pragma once
#include <span>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"

namespace MyProject {

// "Master/common_sprite_color", keyed by colour type.
class CommonSpriteColorMasterTable final {
public:
    CommonSpriteColorMasterTable() = delete;
    static const std::vector<CommonSpriteColorMaster>& All();
    static const std::vector<CommonSpriteColorType>& ColorTypes();
    static const CommonSpriteColorMaster* FindByColorType(CommonSpriteColorType colorType);
    // Same lookup as FindByColorType; the name only tells the reader to expect null.
    static const CommonSpriteColorMaster* FindByColorTypeCanBeNull(CommonSpriteColorType colorType) { return FindByColorType(colorType); }
    static std::vector<const CommonSpriteColorMaster*> FindAllByColorType(std::span<const CommonSpriteColorType> colorTypes);
};

}  // namespace MyProject

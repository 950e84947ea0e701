/*
 * Builds a colour row: the sprite id is moved in, and the channels are stored in red, green, blue,
 * alpha order.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/CommonSpriteMainColorMaster.h"
#include <utility>

namespace MyProject {

CommonSpriteMainColorMaster::CommonSpriteMainColorMaster(std::string commonSpriteId, float red, float green, float blue, float alpha)
    : a(std::move(commonSpriteId)), b{red, green, blue, alpha} {}

}  // namespace MyProject

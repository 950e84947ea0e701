/*
 * Wraps the colour's name in a tag of the row's main colour, not its outline or strong shades.
 */
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"

namespace MyProject {

std::string CommonSpriteColorMaster::NameWithColor() const { return ColorTagExtensionMethods::WithColorTag(b, d); }

}  // namespace MyProject

#pragma once
#include <string>

namespace MyProject {
enum class CommonSpriteColorType : int;
}

namespace MyProject::TraceLine2::RocketSpriteSetting {

// The rocket picture file of a colour (one of the twelve the rockets come in), named with its
// extension as tables name pictures; any other colour, NONE
// included: ArgumentOutOfRangeException naming colorType.
std::string GetRocketSpritePath(CommonSpriteColorType colorType);

}  // namespace MyProject::TraceLine2::RocketSpriteSetting

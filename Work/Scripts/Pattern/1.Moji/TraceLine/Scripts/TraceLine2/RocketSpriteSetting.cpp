#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine2/RocketSpriteSetting.h"

#include <array>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::TraceLine2::RocketSpriteSetting {

namespace {
using Type = CommonSpriteColorType;
// The rockets of the colour rocket work.
constexpr const char* kFolder = "Work/SelectColor5/rocket_";
constexpr std::array<std::pair<Type, const char*>, 12> kRockets{{
    {Type::RED, "red"}, {Type::GREEN, "green"}, {Type::BLUE, "blue"}, {Type::YELLOW, "yellow"},
    {Type::ORANGE, "orange"}, {Type::YELLOW_GREEN, "yellow_green"}, {Type::AQUA, "aqua"}, {Type::PURPLE, "purple"},
    {Type::BLACK, "black"}, {Type::PINK, "pink"}, {Type::BROWN, "brown"}, {Type::GRAY, "gray"},
}};
}  // namespace

std::string GetRocketSpritePath(CommonSpriteColorType colorType) {
    for (const auto& [type, name] : kRockets)
        if (type == colorType) return std::string(kFolder) + name;
    throw Platform::ArgumentOutOfRangeException("colorType: no rocket for colour " + std::to_string(static_cast<int>(colorType)));
}

}  // namespace MyProject::TraceLine2::RocketSpriteSetting

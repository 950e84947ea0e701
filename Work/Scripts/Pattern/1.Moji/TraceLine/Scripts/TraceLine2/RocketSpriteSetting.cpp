/*
 * Turns a colour into the path of its rocket picture by searching a fixed table.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine2/RocketSpriteSetting.h"

#include <array>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::TraceLine2::RocketSpriteSetting {

namespace {
using Type = CommonSpriteColorType;
// Among the move-rocket work's pictures, by their files.
constexpr const char* kFolder = "Work/MoveRocket/";
// The stated size has to follow the list: a larger number would compile and leave trailing pairs
// with colour value 0 and a null name, which must not reach the string concatenation below.
constexpr std::array<std::pair<Type, const char*>, 12> kRockets{{
    {Type::RED, "rocket_aka.png"}, {Type::GREEN, "rocket_midori.png"}, {Type::BLUE, "rocket_ao.png"}, {Type::YELLOW, "rocket_kiiro.png"},
    {Type::ORANGE, "rocket_daidai.png"}, {Type::YELLOW_GREEN, "rocket_kimidori.png"}, {Type::AQUA, "rocket_mizuiro.png"},
    {Type::PURPLE, "rocket_murasaki.png"}, {Type::BLACK, "rocket_kuro.png"}, {Type::PINK, "rocket_pink.png"}, {Type::BROWN, "rocket_chairo.png"},
    {Type::GRAY, "rocket_haiiro.png"},
}};
}  // namespace

std::string GetRocketSpritePath(CommonSpriteColorType colorType) {
    // RED, for example, gives "Work/MoveRocket/rocket_aka.png".
    for (const auto& [type, name] : kRockets)
        if (type == colorType) return std::string(kFolder) + name;
    // The message carries the colour's numeric value, since the enum has no text form here.
    throw Platform::ArgumentOutOfRangeException("colorType: no rocket for colour " + std::to_string(static_cast<int>(colorType)));
}

}  // namespace MyProject::TraceLine2::RocketSpriteSetting

#pragma once
#include <array>

namespace MyProject {

// The app's named colours.
enum class CommonSpriteColorType : int {
    NONE = 0,
    RED = 1,
    GREEN = 2,
    BLUE = 3,
    YELLOW = 4,
    ORANGE = 5,
    YELLOW_GREEN = 6,
    AQUA = 7,
    PURPLE = 8,
    BLACK = 9,
    PINK = 10,
    BROWN = 11,
    GRAY = 12,
};

namespace CommonSpriteColorTypeUtils {

// Every colour but NONE, in value order.
inline constexpr std::array<CommonSpriteColorType, 12> ALL_WITHOUT_NONE{
    CommonSpriteColorType::RED,    CommonSpriteColorType::GREEN,        CommonSpriteColorType::BLUE,  CommonSpriteColorType::YELLOW,
    CommonSpriteColorType::ORANGE, CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA,  CommonSpriteColorType::PURPLE,
    CommonSpriteColorType::BLACK,  CommonSpriteColorType::PINK,         CommonSpriteColorType::BROWN, CommonSpriteColorType::GRAY};

// The four first colours children learn.
constexpr bool IsSimple(CommonSpriteColorType type) {
    return type >= CommonSpriteColorType::RED && type <= CommonSpriteColorType::YELLOW;
}

}  // namespace CommonSpriteColorTypeUtils

}  // namespace MyProject

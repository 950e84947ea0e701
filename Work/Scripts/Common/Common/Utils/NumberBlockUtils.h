/*
 * Holds compile-time constants only; the deleted constructor keeps the struct from being created.
 */
#pragma once
#include <array>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"

namespace MyProject {

// Shared values of the block works.
struct NumberBlockUtils final {
    NumberBlockUtils() = delete;

    static constexpr float BLOCK_LAYOUT_SPACING = 1.40625f;
    // Valid indices are 0 to 8, without a repeated colour. Keep the size in step with the list: a
    // missing entry would compile and become the enumeration's zero value.
    static constexpr std::array<CommonSpriteColorType, 9> ColorTypes{
        CommonSpriteColorType::RED,    CommonSpriteColorType::GREEN,        CommonSpriteColorType::BLUE,
        CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE,       CommonSpriteColorType::YELLOW_GREEN,
        CommonSpriteColorType::AQUA,   CommonSpriteColorType::PURPLE,       CommonSpriteColorType::PINK};
};

}  // namespace MyProject

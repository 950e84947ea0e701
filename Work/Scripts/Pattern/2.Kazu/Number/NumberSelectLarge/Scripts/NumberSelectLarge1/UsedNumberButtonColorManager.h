#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"

namespace MyProject::NumberSelectLarge1 {

// The balloon colours of the larger-or-smaller works: distinct, and not repeated in the run until all
// eight have been shown.
class UsedNumberButtonColorManager final {
public:
    UsedNumberButtonColorManager() = delete;

    static const std::vector<CommonSpriteColorType> ALL_COLORS;

    // count distinct strong colours; ArgumentOutOfRangeException beyond the eight.
    static std::vector<Platform::Color> GetColors(int count);
};

}  // namespace MyProject::NumberSelectLarge1

#pragma once
#include <array>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"

namespace MyProject {

class WorkMixPatternSetupData;

// The paint colours of the one-colour grid, one per task in turn.
class DrawSquareColorManager final {
public:
    DrawSquareColorManager() = delete;

    static constexpr std::array<CommonSpriteColorType, 5> ColorTypes{CommonSpriteColorType::YELLOW, CommonSpriteColorType::AQUA,
                                                                     CommonSpriteColorType::PINK, CommonSpriteColorType::YELLOW_GREEN,
                                                                     CommonSpriteColorType::ORANGE};
    // Their main colours from the colour table.
    static std::vector<Platform::Color> Colors();
    // Task 1 of every mission yellow, task 2 aqua, and so on.
    static Platform::Color GetColor(const WorkMixPatternSetupData& setupData);
};

}  // namespace MyProject

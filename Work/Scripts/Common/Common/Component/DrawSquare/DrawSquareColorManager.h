#pragma once
#include <array>
#include <span>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkWisdomDrawSquare2ColorPatternMaster;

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

    // The colour rows a palette of colorCount entries (white included) can take; one that uses white only
    // for a grid with white squares.
    static std::vector<const WorkWisdomDrawSquare2ColorPatternMaster*> PaletteColorRows(std::span<const WorkWisdomDrawSquare2ColorPatternMaster> rows,
                                                                                        int colorCount, bool hasWhite);
    // The colour of each palette entry: white for NONE, else the colour table's.
    static std::vector<Platform::Color> PaletteColors(const std::vector<CommonSpriteColorType>& types);
};

}  // namespace MyProject

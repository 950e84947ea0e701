/*
 * Holds the palette of the number balloons and draws a set of colours from it for one screen. The
 * draw works on colour types, and each drawn type is then turned into its strong shade.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge1/UsedNumberButtonColorManager.h"
#include <string>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"

namespace MyProject::NumberSelectLarge1 {

// Yellow, black, brown and grey are left out: white numbers and dots read badly on them.
const std::vector<CommonSpriteColorType> UsedNumberButtonColorManager::ALL_COLORS{
    CommonSpriteColorType::RED,          CommonSpriteColorType::GREEN, CommonSpriteColorType::BLUE,   CommonSpriteColorType::ORANGE,
    CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA,  CommonSpriteColorType::PURPLE, CommonSpriteColorType::PINK,
};

std::vector<Platform::Color> UsedNumberButtonColorManager::GetColors(int count) {
    // Both ends are allowed: 0 and 8 pass, -1 and 9 throw. The test comes before the draw because
    // distinct colours cannot outnumber the palette.
    if (count < 0 || count > static_cast<int>(ALL_COLORS.size()))
        throw Platform::ArgumentOutOfRangeException("balloon colours: " + std::to_string(count) + " of " + std::to_string(ALL_COLORS.size()));
    std::vector<Platform::Color> out;
    // The order of the draw is kept, and callers give colour i to balloon i.
    for (CommonSpriteColorType type : UsedColorTypes::UnusedElementsAtRandom(ALL_COLORS, count))
        out.push_back(CommonSpriteColorTypeExtensionMethods::GetStrongColor(type));
    return out;
}

}  // namespace MyProject::NumberSelectLarge1

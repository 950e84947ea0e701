/*
 * Picks paint colours: one colour per task by cycling through ColorTypes, or, for a palette, first
 * the master rows of a fitting size and then the colour of each entry.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"

namespace MyProject {

std::vector<Platform::Color> DrawSquareColorManager::Colors() { return CommonSpriteColorTypeExtensionMethods::GetColors(ColorTypes); }

Platform::Color DrawSquareColorManager::GetColor(const WorkMixPatternSetupData& setupData) { return setupData.GetRepeatedValue(Colors()); }

// White is not in ColorCount(), hence the + 1: a colorCount of 4 takes rows that count 3. The
// result points into rows, whose storage must outlive it, and is empty when no row fits.
std::vector<const WorkWisdomDrawSquare2ColorPatternMaster*> DrawSquareColorManager::PaletteColorRows(
    std::span<const WorkWisdomDrawSquare2ColorPatternMaster> rows, int colorCount, bool hasWhite) {
    std::vector<const WorkWisdomDrawSquare2ColorPatternMaster*> out;
    for (const auto& row : rows)
        if (row.ColorCount() + 1 == colorCount && (hasWhite || !row.IsUseWhite())) out.push_back(&row);
    return out;
}

// Keeps order and duplicates, so an index into types is also the index of its colour.
std::vector<Platform::Color> DrawSquareColorManager::PaletteColors(const std::vector<CommonSpriteColorType>& types) {
    std::vector<Platform::Color> out;
    for (CommonSpriteColorType type : types)
        out.push_back(type == CommonSpriteColorType::NONE ? Platform::Color::White() : CommonSpriteColorTypeExtensionMethods::GetColor(type));
    return out;
}

}  // namespace MyProject

/*
 * Looks up the distance between the two drawings of a mirror result by the grid's width.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawPointFlip/Scripts/ResultCell/DrawPointFlipResultCell1.h"
#include <string>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointFlipResultCell1, DrawPointFlipResultCell1);

float DrawPointFlipResultCell1::Spacing(const DrawPoint::DrawPointStageData& grid) const {
    // Width 3 reads entry 2. Width 0 gives -1, which the cast turns into a huge index, so the one
    // test below refuses it too.
    const size_t column = static_cast<size_t>(grid.Width() - 1);
    if (column >= m_areaLayoutSpacings.size())
        throw Platform::ArgumentOutOfRangeException("a mirror result cell has no spacing for a grid " + std::to_string(grid.Width()) + " wide");
    return m_areaLayoutSpacings[column];
}

}  // namespace MyProject

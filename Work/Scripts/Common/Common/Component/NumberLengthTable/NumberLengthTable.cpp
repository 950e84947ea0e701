/*
 * Lays out a ruler's marks by computing one row of positions, placing copies of the large image at
 * its ends and of the small image between, then publishing the row through the getters.
 */
#include "Work/Scripts/Common/Common/Component/NumberLengthTable/NumberLengthTable.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::NumberLength {

PLATFORM_REGISTER_COMPONENT(NumberLengthTable, NumberLengthTable);

void NumberLengthTable::Setup(int maxValue) {
    if (maxValue < 1) throw Platform::ArgumentOutOfRangeException("maxValue must be at least 1");
    Platform::UI::Image* large = m_largeScaleImageSource.Get();
    Platform::UI::Image* small = m_smallScaleImageSource.Get();
    if (!large || !small) throw Platform::NullReferenceException();
    // The marks share the table's width: with the defaults of 1 and 12, a maxValue of 10 gives 1 x
    // 12 / 10 = 1.2 between neighbours.
    const float spacing = m_scaleLayoutSpacing * (m_width / static_cast<float>(maxValue));
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(maxValue + 1, spacing);
    CommonLayoutExtensionMethods::InstantiatesFromSceneObject(large, {positions.front(), positions.back()});
    // A maxValue of 1 yields two positions, both ends, so no small marks remain to place.
    if (maxValue > 1) {
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(small, std::vector<glm::vec2>(positions.begin() + 1, positions.end() - 1));
    }
    m_scaleLayoutPositions = positions;
    m_scaleCount = maxValue + 1;
    m_spacing = spacing;
}

}  // namespace MyProject::NumberLength

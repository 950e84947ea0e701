#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject::NumberLength {

// The scale of a length ruler from 0 to a maximum: a large mark at each end, small marks between;
// the work reads where each mark sits.
class NumberLengthTable final : public Sorvel::CacheableBehaviour {
public:
    // maxValue + 1 marks in one row centred on the table. maxValue must be at least 1.
    void Setup(int maxValue);

    int ScaleCount() const { return m_scaleCount; }
    const std::vector<glm::vec2>& ScaleLayoutPositions() const { return m_scaleLayoutPositions; }
    float ScaleLayoutSpacing() const { return m_spacing; }

private:
    Platform::Ref<Platform::UI::Image> m_largeScaleImageSource;
    Platform::Ref<Platform::UI::Image> m_smallScaleImageSource;
    float m_scaleLayoutSpacing = 1.0f;
    float m_width = 12.0f;
    int m_scaleCount = 0;
    std::vector<glm::vec2> m_scaleLayoutPositions;
    float m_spacing = 0.0f;
    PLATFORM_FIELDS(NumberLengthTable, m_largeScaleImageSource, m_smallScaleImageSource, m_scaleLayoutSpacing, m_width)
};

}  // namespace MyProject::NumberLength

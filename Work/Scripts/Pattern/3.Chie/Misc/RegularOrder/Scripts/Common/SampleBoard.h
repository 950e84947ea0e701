#pragma once
#include <vector>
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::RegularOrder {

// One shown pattern of the row: a border and a fill per square, the fill in the colour of its digit.
class SampleBoard final : public Sorvel::CacheableBehaviour {
public:
    // Copies border and fill for each cell on a centred grid of stage.Width() columns; fill i takes
    // squareColors[value of cell i].
    void Setup(const StringSplitResult& stage, const std::vector<Platform::Color>& squareColors);

    // The digits it shows, row by row, and its fills in the same order: what the finders read.
    const std::vector<int>& Values() const { return m_values; }
    const std::vector<Platform::SpriteRenderer*>& Fills() const { return m_fills; }

    Platform::Ref<Platform::SpriteRenderer> m_borderSource;
    Platform::Ref<Platform::SpriteRenderer> m_squareSource;
    float m_layoutSpacing = 1.22f;

private:
    std::vector<int> m_values;
    std::vector<Platform::SpriteRenderer*> m_fills;

public:
    PLATFORM_FIELDS(SampleBoard, m_borderSource, m_squareSource, m_layoutSpacing)
};

}  // namespace MyProject::RegularOrder

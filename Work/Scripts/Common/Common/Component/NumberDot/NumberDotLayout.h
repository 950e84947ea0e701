#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDot.h"

namespace MyProject {


// A quantity as dots in rows of five beside its numeral.
class NumberDotLayout final : public Sorvel::CacheableBehaviour {
public:
    // Where dot index of count sits, for dots `interval` apart: rows of five from the top left, the
    // block centred by its first row and its number of rows (integer division throughout).
    static glm::vec2 DotPosition(int index, int count, float interval);

    // Replaces the dots of the last call. Above the maximum the block hides and holds no dots, so
    // the numeral alone shows the number.
    void Setup(int count);
    void SetColor(const Platform::Color& color);
    // The live dots of the last call.
    std::vector<NumberDot*> Dots() const;

private:
    Platform::Ref<NumberDot> m_numberDotSource;
    float m_interval = 0.3f;
    int m_maxCount = 15;
    std::vector<Platform::Ref<NumberDot>> m_dots;
    PLATFORM_FIELDS(NumberDotLayout, m_numberDotSource, m_interval, m_maxCount)
};

namespace NumberDotLayoutExtensionMethods {
// For templates where the block is optional.
void SetupIfNotNull(NumberDotLayout* layout, int count);
}  // namespace NumberDotLayoutExtensionMethods

}  // namespace MyProject

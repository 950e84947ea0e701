#pragma once
#include <vector>
#include "Platform/Core/Color.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The colours of the work levels, for screens that tint by level.
struct LevelColorSetting {
    std::vector<Platform::Color> m_colors;
    const std::vector<Platform::Color>& Colors() const { return m_colors; }
    PLATFORM_RECORD(LevelColorSetting, m_colors)
};

}  // namespace MyProject

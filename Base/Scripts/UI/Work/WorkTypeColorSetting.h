#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// A colour per work type, as screens set it up.
struct WorkTypeColorSetting {
    Platform::Color m_moji = Platform::Color(1.0f, 0.56f, 0.52f, 1.0f);
    Platform::Color m_kazu = Platform::Color(0.46f, 0.83f, 0.9f, 1.0f);
    Platform::Color m_chie = Platform::Color(0.67f, 0.83f, 0.26f, 1.0f);
    std::vector<Platform::Color> m_colors;

    // ArgumentOutOfRangeException naming "workType" outside the three types.
    Platform::Color GetColor(WorkType workType) const;
    template <class T>
    Platform::Color GetColor(const T& workMaster) const { return GetColor(workMaster.WorkType()); }
    const std::vector<Platform::Color>& Colors() const { return m_colors; }

    PLATFORM_RECORD(WorkTypeColorSetting, m_moji, m_kazu, m_chie, m_colors)
};

}  // namespace MyProject

#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/RectTransform.h"


namespace MyProject {

class ThemeWorkStageData;

namespace ThemeWorkStageSelect {

// One path segment of a page: from stage button i to the next one (the tenth to the stamp), shown once
// stage i is cleared. Drawn as a bar between its two ends.
class ThemeWorkStageButtonLine final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const ThemeWorkStageData& themeWorkStageData);
    // Stretches the bar between the ends as they stand now.
    void Rebuild();

private:
    Platform::Ref<Platform::RectTransform> m_from;
    Platform::Ref<Platform::RectTransform> m_to;
    float m_thickness = 18.0f;

public:
    PLATFORM_FIELDS(ThemeWorkStageButtonLine, m_from, m_to, m_thickness)
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject

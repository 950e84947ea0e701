#pragma once
#include "Packages/Sorvel.Library/Runtime/Components/SafeAreaFitter.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel::Internal {

// Keeps a debug panel inside the screen's safe area.
class DebugPanelSafeArea final : public SafeAreaFitter {
public:
    PLATFORM_FIELDS(DebugPanelSafeArea, m_rectTransform)
};

}  // namespace Sorvel::Internal

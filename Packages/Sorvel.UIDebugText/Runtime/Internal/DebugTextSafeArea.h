#pragma once
#include "Packages/Sorvel.Library/Runtime/Components/SafeAreaFitter.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel::Internal {

// Keeps a debug text inside the screen's safe area.
class DebugTextSafeArea final : public SafeAreaFitter {
public:
    PLATFORM_FIELDS(DebugTextSafeArea, m_rectTransform)
};

}  // namespace Sorvel::Internal

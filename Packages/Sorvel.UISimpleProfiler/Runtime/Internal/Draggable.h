#pragma once
#include "Packages/Sorvel.Library/Runtime/Components/Draggable.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel::Internal::ProfilerOverlay {

// The profiler goes where it is dragged; no place is remembered.
class Draggable final : public Sorvel::Draggable {
public:
    PLATFORM_FIELDS(Draggable, m_rectTransform)
};

}  // namespace Sorvel::Internal::ProfilerOverlay

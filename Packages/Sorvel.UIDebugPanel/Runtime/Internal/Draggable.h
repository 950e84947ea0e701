#pragma once
#include "Packages/Sorvel.Library/Runtime/Components/Draggable.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel::Internal::UIDebugPanel {

// Every overlay of this package reopens where a developer last dragged one of them in this run.
class Draggable final : public SharedPlaceDraggable<Draggable> {
public:
    PLATFORM_FIELDS(Draggable, m_rectTransform)
};

}  // namespace Sorvel::Internal::UIDebugPanel

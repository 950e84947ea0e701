/*
 * Registers this package's draggable component under a name qualified by its namespace.
 */
#include "Packages/Sorvel.UIDebugPanel/Runtime/Internal/Draggable.h"
#include "Platform/Core/TypeRegistry.h"

PLATFORM_REGISTER_COMPONENT_SCOPED(Sorvel::Internal::UIDebugPanel::Draggable, DebugPanelDraggable, "UIDebugPanel::Draggable");

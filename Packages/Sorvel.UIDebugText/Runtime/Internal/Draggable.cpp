/*
 * Registers the debug text's Draggable under a scoped name, unlike the profiler's.
 */
#include "Packages/Sorvel.UIDebugText/Runtime/Internal/Draggable.h"
#include "Platform/Core/TypeRegistry.h"

PLATFORM_REGISTER_COMPONENT_SCOPED(Sorvel::Internal::UIDebugText::Draggable, DebugTextDraggable, "UIDebugText::Draggable");

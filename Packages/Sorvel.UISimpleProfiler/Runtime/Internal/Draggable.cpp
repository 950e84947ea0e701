/*
 * Registers the profiler's Draggable under a scoped name, unlike the debug text's.
 */
#include "Packages/Sorvel.UISimpleProfiler/Runtime/Internal/Draggable.h"
#include "Platform/Core/TypeRegistry.h"

PLATFORM_REGISTER_COMPONENT_SCOPED(Sorvel::Internal::ProfilerOverlay::Draggable, ProfilerDraggable, "UISimpleProfiler::Draggable");

/*
 * Registers the dot and its two empty area markers as components; the behaviour they have is in
 * the header.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointDot.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::DrawPoint {

PLATFORM_REGISTER_COMPONENT(DrawPointDot, DrawPointDot);
PLATFORM_REGISTER_COMPONENT(DrawPointDotBegin, DrawPointDotBegin);
PLATFORM_REGISTER_COMPONENT(DrawPointDotEnd, DrawPointDotEnd);

}  // namespace MyProject::DrawPoint

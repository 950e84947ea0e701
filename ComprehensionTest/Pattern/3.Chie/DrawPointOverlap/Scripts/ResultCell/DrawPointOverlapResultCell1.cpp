/*
 * Registers the overlap test's result cell; its spacing is in the header.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawPointOverlap/Scripts/ResultCell/DrawPointOverlapResultCell1.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointOverlapResultCell1, DrawPointOverlapResultCell1);

}  // namespace MyProject

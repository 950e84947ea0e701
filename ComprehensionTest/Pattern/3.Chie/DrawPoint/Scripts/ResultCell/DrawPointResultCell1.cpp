/*
 * Registers the copy test's result cell; its spacing is in the header.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawPoint/Scripts/ResultCell/DrawPointResultCell1.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawPointResultCell1, DrawPointResultCell1);

}  // namespace MyProject

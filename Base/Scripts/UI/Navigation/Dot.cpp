/*
 * Registers the dot, whose Setup gives its two images opposite states.
 */
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Dot, Dot);

}  // namespace MyProject

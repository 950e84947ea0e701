/*
 * Registers the Tray marker component with the platform's type registry.
 */
#include "Work/Scripts/Common/Common/Utils/Tray.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {
PLATFORM_REGISTER_COMPONENT(Tray, Tray);
}  // namespace MyProject

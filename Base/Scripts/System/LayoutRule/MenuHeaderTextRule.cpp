/*
 * Registers the menu header text settings component with the type registry.
 */
#include "Base/Scripts/System/LayoutRule/MenuHeaderTextRule.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MenuHeaderTextRule, MenuHeaderTextRule);

}  // namespace MyProject

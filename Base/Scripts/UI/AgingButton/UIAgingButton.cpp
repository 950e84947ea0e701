/*
 * Registers the marker component under its own name in the type registry.
 */
#include "Base/Scripts/UI/AgingButton/UIAgingButton.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(UIAgingButton, UIAgingButton);

}  // namespace MyProject

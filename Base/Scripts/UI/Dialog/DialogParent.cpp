/*
 * Registers the marker component by name; it has no behaviour of its own.
 */
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DialogParent, DialogParent);

}  // namespace MyProject

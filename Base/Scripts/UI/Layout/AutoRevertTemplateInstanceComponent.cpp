/*
 * Registers a component without fields or callbacks; being on the node is its whole content.
 */
#include "Base/Scripts/UI/Layout/AutoRevertTemplateInstanceComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AutoRevertTemplateInstanceComponent, AutoRevertTemplateInstanceComponent);

}  // namespace MyProject

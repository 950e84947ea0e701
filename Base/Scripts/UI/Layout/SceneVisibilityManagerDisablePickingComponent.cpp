/*
 * Registers a component that holds one serialized flag, on by default, and overrides no callbacks.
 */
#include "Base/Scripts/UI/Layout/SceneVisibilityManagerDisablePickingComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SceneVisibilityManagerDisablePickingComponent, SceneVisibilityManagerDisablePickingComponent);

}  // namespace MyProject

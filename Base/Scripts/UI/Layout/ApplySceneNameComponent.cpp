/*
 * Registers a component without fields or callbacks, which acts purely as a marker.
 */
#include "Base/Scripts/UI/Layout/ApplySceneNameComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ApplySceneNameComponent, ApplySceneNameComponent);

}  // namespace MyProject

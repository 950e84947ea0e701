/*
 * Registers a component without fields or callbacks; its presence on a node is the mark.
 */
#include "Base/Scripts/UI/Layout/RectTransformAutoRounderTarget.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(RectTransformAutoRounderTarget, RectTransformAutoRounderTarget);

}  // namespace MyProject

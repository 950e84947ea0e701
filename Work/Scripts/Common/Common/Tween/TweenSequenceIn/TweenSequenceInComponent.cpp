/*
 * Registers the marker component, which adds no behaviour of its own, with the type registry.
 */
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceInComponent.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenSequenceInComponent, TweenSequenceInComponent);

}  // namespace MyProject

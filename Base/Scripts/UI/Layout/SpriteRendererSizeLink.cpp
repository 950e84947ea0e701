/*
 * Registers a component that just stores a sprite renderer and a two-axis offset.
 */
#include "Base/Scripts/UI/Layout/SpriteRendererSizeLink.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SpriteRendererSizeLink, SpriteRendererSizeLink);

}  // namespace MyProject

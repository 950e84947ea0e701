/*
 * Registers a component that just stores a sprite renderer and a single offset.
 */
#include "Base/Scripts/UI/Layout/SpriteRendererWidthLink.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SpriteRendererWidthLink, SpriteRendererWidthLink);

}  // namespace MyProject

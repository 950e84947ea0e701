/*
 * Registers MeshFilter as a component; its methods are inline in the header.
 */
#include "Platform/Render/MeshFilter.h"

#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Mesh.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(MeshFilter, MeshFilter);

}  // namespace Platform

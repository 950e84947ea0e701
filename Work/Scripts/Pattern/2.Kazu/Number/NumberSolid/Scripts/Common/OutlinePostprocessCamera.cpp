/*
 * Prepares a camera for the outline pass in Awake: it requests depth and normals, then installs a
 * private copy of the material.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/OutlinePostprocessCamera.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSolid {

PLATFORM_REGISTER_COMPONENT(OutlinePostprocessCamera, OutlinePostprocessCamera);

void OutlinePostprocessCamera::Awake() {
    if (!m_camera) throw Platform::NullReferenceException("the outline pass has no camera");
    // The flag is added to the camera's existing modes with OR, so textures requested by others
    // stay on.
    m_camera->SetDepthTextureMode(m_camera->depthTextureMode() | Platform::DepthTextureMode::DepthNormals);
    if (!m_material.Get()) throw Platform::NullReferenceException("the outline pass has no material");
    m_ownMaterial = Platform::Material::Copy(*m_material.Get());
    m_camera->SetPostProcessMaterial(m_ownMaterial);
}

}  // namespace MyProject::NumberSolid

#pragma once
#include <memory>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"

namespace MyProject::NumberSolid {

// On a solid camera: the camera also renders its solids' depth and normals, and each frame its picture
// is passed through the outline material, which draws the solid's edges. Each camera takes a copy of the
// material: the pass gives it that camera's depth-and-normals texture.
class OutlinePostprocessCamera final : public Platform::Component {
public:
    void Awake() override;
    const std::shared_ptr<Platform::Material>& OwnMaterial() const { return m_ownMaterial; }

private:
    Platform::AssetRef<Platform::Material> m_material;
    Platform::Ref<Platform::Camera> m_camera;
    std::shared_ptr<Platform::Material> m_ownMaterial;

public:
    PLATFORM_FIELDS(OutlinePostprocessCamera, m_material, m_camera)
};

}  // namespace MyProject::NumberSolid

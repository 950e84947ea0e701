/*
 * Colours one cube through a private copy of its source material, so cubes sharing that source can
 * differ in colour. Setup hands the copy to the renderers and OnDestroy takes it back.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/ColorCube.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::DirectionCube::DirectionCube1 {

PLATFORM_REGISTER_COMPONENT(ColorCube, ColorCube);

void ColorCube::Setup(const Platform::Color& color) {
    if (!m_materialSource.Get()) throw Platform::NullReferenceException();
    m_color = color;
    m_material = Platform::Material::Copy(*m_materialSource.Get());
    m_material->SetColor("_Color", color);
    for (const Platform::Ref<Platform::MeshRenderer>& renderer : m_meshRenderers)
        if (renderer) renderer->SetMaterial(m_material);
}

void ColorCube::OnDestroy() {
    // The renderers let go of the copy before the cube drops its own reference.
    for (const Platform::Ref<Platform::MeshRenderer>& renderer : m_meshRenderers)
        if (renderer) renderer->SetMaterial(nullptr);
    m_material.reset();
}

}  // namespace MyProject::DirectionCube::DirectionCube1

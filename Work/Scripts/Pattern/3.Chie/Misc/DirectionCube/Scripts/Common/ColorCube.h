#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"

namespace MyProject::DirectionCube::DirectionCube1 {

// One unit cube of a stack. Setup gives every renderer of the cube its own copy of the material in the
// colour; the copy goes with the cube.
class ColorCube final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const Platform::Color& color);
    const Platform::Color& GetColor() const { return m_color; }

    void OnDestroy() override;

private:
    Platform::AssetRef<Platform::Material> m_materialSource;
    std::vector<Platform::Ref<Platform::MeshRenderer>> m_meshRenderers;
    std::shared_ptr<Platform::Material> m_material;
    Platform::Color m_color = Platform::Color::White();

public:
    PLATFORM_FIELDS(ColorCube, m_materialSource, m_meshRenderers)
};

}  // namespace MyProject::DirectionCube::DirectionCube1

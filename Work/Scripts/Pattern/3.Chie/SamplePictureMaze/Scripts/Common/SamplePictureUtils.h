#pragma once
#include <memory>
#include <string>
#include <glm/vec2.hpp>
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"

namespace Platform {
class Component;
}

namespace MyProject {

class WorkSamplePictureMaze1PatternMaster;

// Shows one window of a picture: each call copies the source material (whose shader reads "_UVOffset"
// and "_UVScale" as the picture's texture offset and scale) with that window, and the copy is let go
// when the component that asked is destroyed.
struct SamplePictureUtils {
    Platform::AssetRef<Platform::Material> m_materialSource;

    static int UV_OFFSET();
    static int UV_SCALE();

    std::shared_ptr<Platform::Material> CreateMaterial(const Platform::Component* component, glm::vec2 uvOffset, glm::vec2 uvScale) const;
    std::shared_ptr<Platform::Material> CreateMaterial(const Platform::Component* component, const WorkSamplePictureMaze1PatternMaster& patternMaster) const;

    // InvalidOperationException "<about>the same picture twice" or "<about>a window outside the picture"
    // (empty, or reaching past the picture): the two pictures could not be told apart.
    static void CheckPattern(const WorkSamplePictureMaze1PatternMaster& patternMaster, const std::string& about);

    PLATFORM_RECORD(SamplePictureUtils, m_materialSource)
};

}  // namespace MyProject

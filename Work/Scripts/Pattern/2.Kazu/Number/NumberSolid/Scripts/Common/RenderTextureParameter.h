#pragma once
#include <memory>
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/RenderTexture.h"

namespace MyProject::NumberSolid {

// The size of every render texture a solid work makes, set in its template.
struct RenderTextureParameter {
    int m_width = 512;
    int m_height = 512;
    int m_depth = 24;

    // Not yet made on the device: the caller creates it before use.
    std::shared_ptr<Platform::RenderTexture> Create() const { return Platform::RenderTexture::Create(m_width, m_height, m_depth); }

    PLATFORM_RECORD(RenderTextureParameter, m_width, m_height, m_depth)
};

}  // namespace MyProject::NumberSolid

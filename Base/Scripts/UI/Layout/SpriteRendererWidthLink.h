#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

// Links a sprite's width to a rect in the editor; nothing at run time.
class SpriteRendererWidthLink final : public Platform::Component {
private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_offset = 0.0f;

public:
    PLATFORM_FIELDS(SpriteRendererWidthLink, m_spriteRenderer, m_offset)
};

}  // namespace MyProject

#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include <glm/vec2.hpp>
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

// Links a sprite's size to a rect in the editor; nothing at run time.
class SpriteRendererSizeLink final : public Platform::Component {
private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    glm::vec2 m_offset{};

public:
    PLATFORM_FIELDS(SpriteRendererSizeLink, m_spriteRenderer, m_offset)
};

}  // namespace MyProject

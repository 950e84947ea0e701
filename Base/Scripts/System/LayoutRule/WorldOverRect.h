#pragma once
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Keeps a world node over a canvas rect at every window shape: the node's content, m_size world units
// at scale 1 centred on its position, is centred on the rect and scaled to fit it. The main camera keeps
// its size while the canvas scales with the window, so a fixed place would part from the labels around it.
class WorldOverRect final : public Platform::Component {
public:
    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    Platform::Ref<Platform::RectTransform> m_rect;
    glm::vec2 m_size{1.0f, 1.0f};

public:
    PLATFORM_FIELDS(WorldOverRect, m_rect, m_size)
};

}  // namespace MyProject

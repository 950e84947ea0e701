#pragma once
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"

namespace Platform {
class SpriteRenderer;
class RectTransform;
}  // namespace Platform

namespace MyProject {

// Answers the size of what its node shows: the drawing size of the first sprite renderer at or below
// the node, else the size delta of the first rect transform there (inactive nodes included). Each is
// looked up once and then kept.
class GetSizeComponent final : public Platform::Component {
public:
    // NullReferenceException when neither is in reach.
    glm::vec2 Get();

private:
    Platform::SpriteRenderer* SpriteRenderer();
    Platform::RectTransform* RectTransform();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    bool m_spriteRendererLooked = false;
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    bool m_rectTransformLooked = false;
};

}  // namespace MyProject

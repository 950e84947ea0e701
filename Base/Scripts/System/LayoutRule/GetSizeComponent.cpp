/*
 * Finds the size of what a node shows, asking a sprite renderer first and falling back to a rect
 * transform. The two searches run separately, each when first needed.
 */
#include "Base/Scripts/System/LayoutRule/GetSizeComponent.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(GetSizeComponent, GetSizeComponent);

// Inside the class the plain name means this method, so the type needs its Platform prefix.
Platform::SpriteRenderer* GetSizeComponent::SpriteRenderer() {
    if (!m_spriteRendererLooked) {
        // Set whatever the search finds, so a miss is kept too and a renderer added later goes
        // unnoticed.
        m_spriteRendererLooked = true;
        m_spriteRenderer = GetNode()->GetComponentInChildren<Platform::SpriteRenderer>(true);
    }
    return m_spriteRenderer.Get();
}

Platform::RectTransform* GetSizeComponent::RectTransform() {
    if (!m_rectTransformLooked) {
        m_rectTransformLooked = true;
        m_rectTransform = GetNode()->GetComponentInChildren<Platform::RectTransform>(true);
    }
    return m_rectTransform.Get();
}

glm::vec2 GetSizeComponent::Get() {
    if (auto* sprite = SpriteRenderer()) return sprite->size();
    if (auto* rect = RectTransform()) return rect->sizeDelta();
    throw Platform::NullReferenceException("GetSizeComponent finds neither a sprite renderer nor a rect transform under " + GetNode()->Name());
}

}  // namespace MyProject

/*
 * Puts the stored sprite on the node's renderer, which is looked up at the first play and kept for
 * later ones.
 */
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/Internal/CorrectSpriteSprite.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CorrectSpriteSprite, CorrectSpriteSprite);

void CorrectSpriteSprite::DoPlay() {
    // The search runs while the reference is empty, so a play that failed for want of a renderer
    // does not stop a later one from finding it.
    if (!m_spriteRendererCache) m_spriteRendererCache = GetNode()->GetComponent<Platform::SpriteRenderer>();
    auto* renderer = m_spriteRendererCache.Get();
    if (!renderer) throw Platform::NullReferenceException("CorrectSpriteSprite needs a sprite renderer on " + GetNode()->Name());
    renderer->SetSprite(m_sprite.Shared());
}

}  // namespace MyProject

/*
 * Searches for the sprite renderers at each play, so children added since the last play are tinted
 * as well.
 */
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/Internal/CorrectColorSprites.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CorrectColorSprites, CorrectColorSprites);

void CorrectColorSprites::DoPlay() {
    for (auto* sprite : GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>(true)) sprite->SetColor(m_color);
}

}  // namespace MyProject

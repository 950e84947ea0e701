/*
 * Gives one ball its look: body colour, face picture and shadow colour.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapeSprite.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::WisdomFallShape1 {

PLATFORM_REGISTER_COMPONENT(ShapeSprite, WisdomFallShape1ShapeSprite);

void ShapeSprite::Setup(bool isBlue, int faceIndex, const Platform::Color& color, const Platform::Color& shadowColor) {
    // Kept because the colour alone does not tell later callers whether this ball is one that
    // vanishes.
    m_isBlue = isBlue;
    m_spriteRenderer->SetColor(color);
    m_faceSpriteRenderer->SetSprite(m_faceSpriteSetting.SharedSprite(faceIndex));
    m_shadowSpriteRenderer->SetColor(shadowColor);
}

}  // namespace MyProject::WisdomFallShape1

/*
 * Groups the three renderers of one ball with a flag for the vanishing colour. ShapePanel calls
 * Setup for each non-empty cell, then reads the flag to pick the balls that shrink and fades all
 * three renderers through the getters.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"

namespace MyProject::WisdomFallShape1 {

// One ball: its colour, the face it wears and its shadow.
class ShapeSprite final : public Sorvel::CacheableBehaviour {
public:
    // faceIndex selects the picture from m_faceSpriteSetting; the two colours go to the body and
    // the shadow, and the face keeps its own colour.
    void Setup(bool isBlue, int faceIndex, const Platform::Color& color, const Platform::Color& shadowColor);

    // A ball of the vanishing colour.
    bool IsBlue() const { return m_isBlue; }
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }
    Platform::SpriteRenderer* FaceSpriteRenderer() const { return m_faceSpriteRenderer.Get(); }
    Platform::SpriteRenderer* ShadowSpriteRenderer() const { return m_shadowSpriteRenderer.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_faceSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;
    SphereFaceSpriteSetting m_faceSpriteSetting;
    PLATFORM_FIELDS(ShapeSprite, m_spriteRenderer, m_faceSpriteRenderer, m_shadowSpriteRenderer, m_faceSpriteSetting)

private:
    // False until Setup runs, which ShapePanel skips for empty cells.
    bool m_isBlue = false;
};

}  // namespace MyProject::WisdomFallShape1

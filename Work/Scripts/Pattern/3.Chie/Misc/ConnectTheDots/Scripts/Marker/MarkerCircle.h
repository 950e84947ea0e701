/*
 * Declares the component for a dot's own sprite, which gives other code the dot's position and
 * plays its fade when the picture is cleared away.
 */
#pragma once
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenClearFade.h"

namespace MyProject::ConnectTheDots {

// The dot itself; lines start and end where it stands.
class MarkerCircle final : public Sorvel::CacheableBehaviour {
public:
    glm::vec3 Position() const;
    // Throws Platform::NullReferenceException when the fade reference is unset; MarkerGroup
    // reaches it through Marker::PlayOut.
    Platform::Tween PlayOut() const;
    Platform::SpriteRenderer* Renderer() const { return m_spriteRenderer.Get(); }

private:
    // The sprite that PlayOut passes to m_tweenClearFade.
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TweenClearFade> m_tweenClearFade;

public:
    PLATFORM_FIELDS(MarkerCircle, m_spriteRenderer, m_tweenClearFade)
};

}  // namespace MyProject::ConnectTheDots

#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::SelectWhichShadow {

// One picture drawn twice: as a silhouette (the look is the shadow renderer's material and colour) and in
// full colour over it, the colour copy starting transparent until it fades in.
class ShadowSprite final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float FADE_SECONDS = 1.0f;

    void Setup(const std::shared_ptr<Platform::Sprite>& sprite);
    // Fades the colour copy in from transparent; a second call starts again from transparent.
    Platform::Task<> PlayInAsync();

    Platform::Ref<Platform::SpriteRenderer> m_shadowRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(ShadowSprite, m_shadowRenderer, m_spriteRenderer)
};

}  // namespace MyProject::SelectWhichShadow

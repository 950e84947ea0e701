/*
 * Puts one sprite on a silhouette renderer and a colour renderer, and fades the colour one in.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/Common/ShadowSprite.h"

#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::SelectWhichShadow {

PLATFORM_REGISTER_COMPONENT(ShadowSprite, SelectWhichShadowShadowSprite);

// Sets the sprites only; the colour copy keeps whatever alpha its renderer already has.
void ShadowSprite::Setup(const std::shared_ptr<Platform::Sprite>& sprite) {
    m_shadowRenderer->SetSprite(sprite);
    m_spriteRenderer->SetSprite(sprite);
}

Platform::Task<> ShadowSprite::PlayInAsync() {
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    // Only alpha is changed, so the renderer's tint survives the reset to transparent.
    Platform::Color color = renderer->color();
    color.a = 0.0f;
    renderer->SetColor(color);
    co_await Platform::DOFade(renderer, 1.0f, FADE_SECONDS).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
}

}  // namespace MyProject::SelectWhichShadow

/*
 * Shows one picture through two renderers that share a sprite: the wired one takes the given
 * material, the normal one is scaled between nothing and full size. Setup leaves the cell off, and
 * SetIsOn then animates it either way.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Scripts/NumberOrganize1/WiredSpriteRenderer.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::NumberOrganize::NumberOrganize1 {

PLATFORM_REGISTER_COMPONENT(WiredSpriteRenderer, WiredSpriteRenderer);

void WiredSpriteRenderer::Setup(const std::shared_ptr<Platform::Sprite>& sprite, std::shared_ptr<Platform::Material> material,
                                std::function<void()> onEnter) {
    m_normalSpriteRenderer->SetSprite(sprite);
    m_wiredSpriteRenderer->SetSprite(sprite);
    m_wiredSpriteRenderer->SetMaterial(std::move(material));
    // Starts the fill at zero width and height, so the cell opens uncoloured without playing a
    // tween.
    m_normalSpriteRenderer->GetNode()->SetLocalScale({0.0f, 0.0f, 1.0f});
    m_drawSquareComponent->Setup(std::move(onEnter));
}

void WiredSpriteRenderer::SetIsOn(bool isOn) {
    // A quick second toggle must stop the running tween first, or two would drive the same scale.
    m_tween.Kill();
    const float to = isOn ? 1.0f : 0.0f;
    m_tween = Platform::DOScale(m_normalSpriteRenderer->GetNode(), glm::vec3(to), m_scaleDuration).SetEase(m_scaleEase).SetUpdate(true).SetLink(GetNode());
}

void WiredSpriteRenderer::OnDestroy() { m_tween.Kill(); }

}  // namespace MyProject::NumberOrganize::NumberOrganize1

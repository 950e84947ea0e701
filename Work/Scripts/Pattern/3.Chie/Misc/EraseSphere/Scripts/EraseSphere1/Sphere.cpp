/*
 * Draws one tappable sphere and runs its entrance; what a tap does is left to the callback given
 * to Setup. Setup has to come first, since it replaces the body and shadow colours whole, while
 * SetAlpha and the entrance then alter only the alpha.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseSphere/Scripts/EraseSphere1/Sphere.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::EraseSphere::EraseSphere1 {

PLATFORM_REGISTER_COMPONENT(Sphere, EraseSphere1Sphere);

void Sphere::Setup(const Platform::Color& color, const Platform::Color& shadowColor, std::function<void()> onClick) {
    m_spriteRenderer->SetColor(color);
    m_shadowSpriteRenderer->SetColor(shadowColor);
    m_onClick = std::move(onClick);
}

void Sphere::SetAlpha(float alpha) {
    for (Platform::SpriteRenderer* renderer : {m_spriteRenderer.Get(), m_faceSpriteRenderer.Get(), m_shadowSpriteRenderer.Get()})
        if (renderer) renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
}

Platform::Sequence Sphere::PlayInTween(float fadeInDuration, float moveInEndValue, float moveInDuration) {
    // An entrance still running is stopped first, or two sequences would drive the same alpha and
    // height.
    m_sequence.Kill();
    m_sequence = Platform::Sequence::Create().SetLink(GetNode());
    for (Platform::SpriteRenderer* renderer : {m_spriteRenderer.Get(), m_faceSpriteRenderer.Get(), m_shadowSpriteRenderer.Get()}) {
        if (!renderer) continue;
        renderer->SetColor(renderer->GetColor().WithAlpha(0.0f));
        m_sequence.Join(Platform::DOFade(renderer, 1.0f, fadeInDuration).SetEase(Platform::Ease::OutCubic));
    }
    Platform::Node* body = m_spriteRenderer->GetNode();
    // Read before the lift, so that the fall ends there: from a place of 0 and a moveInEndValue of
    // 1.4, the body starts at 1.4 and lands on 0.
    const float place = body->LocalPosition().y;
    body->SetLocalPosition(body->LocalPosition() + glm::vec3(0.0f, moveInEndValue, 0.0f));
    m_sequence.Join(Platform::DOLocalMoveY(body, place, moveInDuration).SetEase(Platform::Ease::OutBounce));
    return m_sequence;
}

void Sphere::OnPointerClick(Platform::PointerEventData&) {
    // A shrink still running holds taps.
    if (TapBlocker::IsBlock() || !m_onClick) return;
    m_onClick();
}

void Sphere::OnDestroy() {
    m_sequence.Kill();
    m_sequence = {};
}

}  // namespace MyProject::EraseSphere::EraseSphere1

/*
 * Fades a sprite cover by switching its node on, tweening its alpha and switching the node off
 * again.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterTransitionComponent.h"

#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawCharacterTransitionComponent, DrawCharacterTransitionComponent);

// Hides the node once only. PlayInAsync calls this before it activates the node, so an Awake
// triggered by that activation finds the flag set and doesn't hide the cover again.
void DrawCharacterTransitionComponent::Initialize() {
    if (m_isInitialize) return;
    m_isInitialize = true;
    GetNode()->SetActive(false);
}

Platform::Task<> DrawCharacterTransitionComponent::PlayInAsync() {
    Initialize();
    GetNode()->SetActive(true);
    co_await FadeAsync(0.0f, 1.0f, true);
}

Platform::Task<> DrawCharacterTransitionComponent::PlayOutAsync() {
    Initialize();
    co_await FadeAsync(1.0f, 0.0f, false);
    GetNode()->SetActive(false);
}

Platform::Task<> DrawCharacterTransitionComponent::FadeAsync(float from, float to, bool isIn) {
    auto* sprite = GetNode()->GetComponent<Platform::SpriteRenderer>();
    // Without a sprite there is no fade or wait, but the callers still show and hide the node.
    if (!sprite) co_return;
    Platform::Color c = sprite->GetColor();
    c.a = from;
    sprite->SetColor(c);
    co_await TweenAddToExtensionMethods::AddTo(Platform::DOFade(sprite, to, DURATION).SetEase(isIn ? Platform::Ease::OutSine : Platform::Ease::InSine),
                                               this);
}

}  // namespace MyProject

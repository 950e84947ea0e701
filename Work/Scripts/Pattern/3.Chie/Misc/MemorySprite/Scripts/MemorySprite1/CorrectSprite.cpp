/*
 * Hides the remembered picture through its alpha and collider, leaving the node active, and later
 * tweens it back into view. PlayInAsync sets its own starting alpha and scale, so it does not rely
 * on PlayOut for them.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/CorrectSprite.h"

#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::MemorySprite::MemorySprite1 {

PLATFORM_REGISTER_COMPONENT(CorrectSprite, MemorySprite1CorrectSprite);

void CorrectSprite::Setup(const std::string& commonSpriteName, const SpritePtr& commonSprite, std::function<void()> onClick) {
    m_spriteButton->Setup(commonSpriteName, commonSprite, std::move(onClick));
}

void CorrectSprite::PlayOut() {
    m_spriteButton->SetCollider2DEnabled(false);
    Sorvel::SpriteRendererExtensionMethods::SetAlpha(m_spriteRenderer.Get(), 0.0f);
}

Platform::Task<> CorrectSprite::PlayInAsync() {
    Platform::Node* node = GetNode();
    Sorvel::SpriteRendererExtensionMethods::SetAlpha(m_spriteRenderer.Get(), 0.0f);
    // PlayOut leaves the scale alone, so the growth needs its zero start here; OutBack then
    // overshoots 1 before settling on it.
    node->SetLocalScale({0.0f, 0.0f, 1.0f});
    // Join runs the scale beside the fade, so the wait lasts as long as the longer one: 0.5 s with
    // the defaults.
    Platform::Sequence sequence = Platform::Sequence::Create()
                                      .Append(Platform::DOFade(m_spriteRenderer.Get(), 1.0f, m_fadeDuration).SetEase(m_inEase))
                                      .Join(Platform::DOScale(node, 1.0f, m_scaleDuration).SetEase(Platform::Ease::OutBack));
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

}  // namespace MyProject::MemorySprite::MemorySprite1

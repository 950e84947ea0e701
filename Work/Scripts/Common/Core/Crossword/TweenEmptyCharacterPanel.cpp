/*
 * Blinks a border by running one endless alpha tween, whose handle Play replaces and Stop clears.
 */
#include "Work/Scripts/Common/Core/Crossword/TweenEmptyCharacterPanel.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenEmptyCharacterPanel, TweenEmptyCharacterPanel);

void TweenEmptyCharacterPanel::Play() {
    // Without this a second Play would leave two tweens driving the same alpha.
    m_tween.Kill();
    Platform::SpriteRenderer* border = m_borderSpriteRenderer.Get();
    // The fade starts from the current alpha, so it is reset first. With the default 0.5 s per
    // direction a full blink takes 1 s.
    Sorvel::SpriteRendererExtensionMethods::SetAlpha(border, 0.0f);
    m_tween = Platform::DOFade(border, m_endValue, m_duration).SetEase(m_ease).SetLoops(-1, Platform::LoopType::Yoyo).SetUpdate(true).SetLink(GetNode());
}

void TweenEmptyCharacterPanel::Stop() {
    m_tween.Kill();
    m_tween = {};
    Sorvel::SpriteRendererExtensionMethods::SetAlpha(m_borderSpriteRenderer.Get(), 0.0f);
}

}  // namespace MyProject

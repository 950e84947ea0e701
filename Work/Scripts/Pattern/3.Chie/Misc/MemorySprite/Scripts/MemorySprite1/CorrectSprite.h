#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject::MemorySprite::MemorySprite1 {

// The picture to remember: its button with the name label, and the fade that hides and brings it back.
// Registered as MemorySprite1CorrectSprite (other screens have a CorrectSprite of their own).
class CorrectSprite final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::string& commonSpriteName, const SpritePtr& commonSprite, std::function<void()> onClick);
    // Gone and no longer tappable; the collider stays off for the rest of the task.
    void PlayOut();
    // Fades in and grows from nothing at once, both from where the picture stood.
    Platform::Task<> PlayInAsync();

    SpriteButton* Button() const { return m_spriteButton.Get(); }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_fadeDuration = 0.4f;
    float m_scaleDuration = 0.5f;
    Platform::Ease m_inEase = Platform::Ease::OutSine;
    PLATFORM_FIELDS(CorrectSprite, m_spriteButton, m_spriteRenderer, m_fadeDuration, m_scaleDuration, m_inEase)
};

}  // namespace MyProject::MemorySprite::MemorySprite1

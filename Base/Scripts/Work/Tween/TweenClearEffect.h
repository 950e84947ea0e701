#pragma once
#include <memory>
#include <optional>
#include <glm/vec3.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// The centre piece of the clear effect rising into the middle; awaited.
class TweenClearCenter final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    Platform::Task<> PlayAsync();

    float m_duration = 0;
    float m_from = 0;
    Platform::Ease m_ease = Platform::Ease::Linear;

private:
    PLATFORM_FIELDS(TweenClearCenter, m_duration, m_from, m_ease)
};

// The animal of the clear effect rising the same way; not awaited.
class TweenClearAnimal final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    void Play();

    float m_duration = 0;
    float m_from = 0;
    Platform::Ease m_ease = Platform::Ease::Linear;

private:
    PLATFORM_FIELDS(TweenClearAnimal, m_duration, m_from, m_ease)
};

// Confetti: particles with their own copy of the material, whose alpha rises as they start.
class TweenClearConfetti final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    void Play();
    Platform::Material* MaterialClone() const { return m_materialClone.get(); }

    Platform::Ref<Platform::ParticleSystem> m_particleSystem;
    // The particle system draws itself; the renderer is the same component.
    Platform::Ref<Platform::ParticleSystem> m_particleSystemRenderer;
    Platform::AssetRef<Platform::Material> m_materialSource;
    float m_duration = 0;
    Platform::Ease m_ease = Platform::Ease::Linear;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetCloneAlpha(float alpha);
    std::shared_ptr<Platform::Material> m_materialClone;
    Platform::Tween m_tween;
    PLATFORM_FIELDS(TweenClearConfetti, m_particleSystem, m_particleSystemRenderer, m_materialSource, m_duration, m_ease)
};

// The press look of the clear button: its face sinks and lights while held.
class TweenClearEffectButton final : public Sorvel::CacheableBehaviour,
                                     public Platform::IPointerDownHandler,
                                     public Platform::IPointerUpHandler,
                                     public Platform::IPointerExitHandler {
public:
    void ResetToDefault();
    bool IsDown() const { return m_isDown; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::AssetRef<Platform::Sprite> m_spriteOff;
    Platform::AssetRef<Platform::Sprite> m_spriteOn;
    Platform::Ref<Platform::Node> m_child;
    float m_distance = 0;

protected:
    void OnDisable() override;

private:
    void SetDown(bool isDown);
    std::optional<glm::vec3> m_defaultLocalPosition;
    bool m_isDown = false;
    PLATFORM_FIELDS(TweenClearEffectButton, m_spriteRenderer, m_spriteOff, m_spriteOn, m_child, m_distance)
};

}  // namespace MyProject

namespace MyProject::WorkCommon {

// The darkening behind the clear effect.
class TweenClearFade final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    void Play();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_duration = 0;
    float m_to = 0;
    Platform::Ease m_ease = Platform::Ease::Linear;

private:
    PLATFORM_FIELDS(TweenClearFade, m_spriteRenderer, m_duration, m_to, m_ease)
};

// The celebration after the fifth right answer; it waits for the child's tap on its button. The cheer
// voice and the automatic-run switch come through TweenClearEffectHooks, filled by the global instance.
class TweenClearEffect final : public Sorvel::CacheableBehaviour {
public:
    // Every piece at its start; the effect hidden.
    void Ready();
    // Ends once the child has tapped the clear button (the Back key taps it too); at once under the
    // automatic-play run.
    Platform::Task<> PlayAsync();
    ButtonEvent* ClearButton() const { return m_clearButton.Get(); }

    Platform::Ref<TweenClearFade> m_tweenClearFade;
    Platform::Ref<TweenClearCenter> m_tweenClearCenter;
    Platform::Ref<TweenClearAnimal> m_tweenClearAnimal;
    Platform::Ref<TweenClearConfetti> m_tweenClearConfetti;
    Platform::Ref<ButtonEvent> m_clearButton;

private:
    PLATFORM_FIELDS(TweenClearEffect, m_tweenClearFade, m_tweenClearCenter, m_tweenClearAnimal, m_tweenClearConfetti, m_clearButton)
};

}  // namespace MyProject::WorkCommon

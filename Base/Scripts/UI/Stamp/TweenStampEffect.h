#pragma once
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

// The dark backdrop.
class TweenStampFade final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DURATION = 0.3f;
    static constexpr float END_VALUE = 0.5f;
    static constexpr Platform::Ease EASE = Platform::Ease::Linear;
    void Ready();
    void Play();
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;

private:
    PLATFORM_FIELDS(TweenStampFade, m_canvasGroup)
};

// The stamp dropping in from above with an overshoot.
class TweenStampCenter final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DURATION = 0.3f;
    static constexpr float FROM = 1080.0f;
    static constexpr Platform::Ease EASE = Platform::Ease::OutBack;
    static glm::vec3 FromValue() { return {0, FROM, 0}; }
    void Ready();
    // Ends when the stamp has landed.
    Platform::Task<> PlayAsync();
};

class TweenStampConfetti final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DURATION = 0.5f;
    static constexpr Platform::Ease EASE = Platform::Ease::OutSine;
    void Ready();
    void Play();
    Platform::Ref<Platform::ParticleSystem> m_particleSystem;
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;

private:
    PLATFORM_FIELDS(TweenStampConfetti, m_particleSystem, m_canvasGroup)
};

// The whole effect's group alpha.
class TweenStampFadeOut final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DURATION = 0.25f;
    void Ready();
    Platform::Task<> PlayAsync();
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;

private:
    PLATFORM_FIELDS(TweenStampFadeOut, m_canvasGroup)
};

class TweenStampButton final : public Sorvel::CacheableBehaviour {
public:
    // Ends at the first tap or Back press; the button takes taps and Back only while this waits.
    Platform::Task<> OnClickAsync();
    Platform::Ref<ButtonEvent> m_button;

private:
    PLATFORM_FIELDS(TweenStampButton, m_button)
};

// The stage-clear celebration: backdrop, stamp drop, cheer, confetti and a spoken line, then it
// waits for a tap and fades out.
class TweenStampEffect final : public Sorvel::CacheableBehaviour {
public:
    // Every part to its start state; the effect hidden.
    void Ready();
    Platform::Task<> PlayAsync();
    void Play() { PlayAsync().Forget(); }

    Platform::Ref<TweenStampFade> m_tweenFade;
    Platform::Ref<TweenStampCenter> m_tweenCenter;
    Platform::Ref<TweenStampConfetti> m_tweenConfetti;
    Platform::Ref<TweenStampFadeOut> m_tweenFadeOut;
    Platform::Ref<TweenStampButton> m_button;
    Platform::AssetRef<Platform::AudioClip> m_audioClip;

private:
    PLATFORM_FIELDS(TweenStampEffect, m_tweenFade, m_tweenCenter, m_tweenConfetti, m_tweenFadeOut, m_button, m_audioClip)
};

}  // namespace MyProject

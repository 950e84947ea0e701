#pragma once
#include "Base/Scripts/UI/Icon/MedalIcon.h"
#include "Base/Scripts/UI/Stamp/TweenStampEffect.h"
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

class WorkData;

// The full-screen medal of a finished work: it drops in, cheers, and waits for the child's tap.
class TweenMedalEffect final : public Sorvel::CacheableBehaviour {
public:
    void Initialize();
    void Awake() override { Initialize(); }
    // Ends when the effect has faded out.
    Platform::Task<void> PlayAsync(const WorkData& workData, float delay);

    Platform::Ref<TweenStampFade> m_tweenFade;
    Platform::Ref<TweenStampCenter> m_tweenCenter;
    Platform::Ref<TweenStampConfetti> m_tweenConfetti;
    Platform::Ref<TweenStampFadeOut> m_tweenFadeOut;
    Platform::Ref<TweenStampButton> m_button;
    Platform::Ref<MedalIcon> m_medaLargeIcon;
    // The praise voice, by its voice name.
    std::string m_audioClip;

private:
    void Ready();
    bool m_isInitialized = false;
    PLATFORM_FIELDS(TweenMedalEffect, m_tweenFade, m_tweenCenter, m_tweenConfetti, m_tweenFadeOut, m_button, m_medaLargeIcon, m_audioClip)
};

// The small header medal coming into view after the medal effect.
class TweenMedalIn final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    Platform::Task<void> PlayAsync();
    void Play() { PlayAsync().Forget(); }

    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    float m_fadeDuration = 0.3f;
    Platform::Ease m_fadeEase = Platform::Ease::OutQuad;
    float m_scaleDuration = 0.4f;
    float m_scaleFromValue = 2.0f;
    Platform::Ease m_scaleEase = Platform::Ease::OutBack;

private:
    PLATFORM_FIELDS(TweenMedalIn, m_canvasGroup, m_fadeDuration, m_fadeEase, m_scaleDuration, m_scaleFromValue, m_scaleEase)
};

}  // namespace MyProject

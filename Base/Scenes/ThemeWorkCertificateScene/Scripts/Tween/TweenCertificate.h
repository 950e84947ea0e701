#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"

namespace Platform {
class Component;
}  // namespace Platform

namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {
class ThemeWorkData;
}

namespace MyProject::ThemeWorkCertificate {

// The three-part voice of a certificate: an opening phrase, the theme's own title and a closing
// phrase, one after another. A theme without a title voice says nothing.
class TweenCertificateVoicePlayer final {
public:
    static constexpr const char* OPENING_VOICE = "common/065_common.ogg";
    static constexpr const char* CLOSING_VOICE = "common/066_common.ogg";

    explicit TweenCertificateVoicePlayer(const ThemeWorkData& themeWorkData);
    ~TweenCertificateVoicePlayer();
    TweenCertificateVoicePlayer(const TweenCertificateVoicePlayer&) = delete;
    TweenCertificateVoicePlayer& operator=(const TweenCertificateVoicePlayer&) = delete;

    Platform::Task<void> ReadyAsync(const Platform::Component* component);
    // Starts the run, cancelling one in progress; not awaited.
    void Play(const Platform::Component* component);
    void Dispose();
    // Seconds of all three clips; 0 without a title voice.
    float Length() const { return m_length; }
    const std::vector<std::string>& FileNames() const { return m_fileNames; }

private:
    static Platform::Task<void> RunAsync(std::shared_ptr<TweenCertificateVoicePlayer*> owner, std::vector<std::string> fileNames,
                                         Platform::CancellationToken ct);

    bool m_hasVoiceFileName = false;
    std::vector<std::string> m_fileNames;
    float m_length = 0.0f;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_handle;
    Platform::CancellationTokenSource m_cts;
    // Cleared when the player goes, so a run still winding down stores no handle into it.
    std::shared_ptr<TweenCertificateVoicePlayer*> m_self;
};

// The body fades in while it rises into its place.
class TweenFadeIn final : public Sorvel::CacheableBehaviour {
public:
    Platform::Sequence Build();

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    float m_duration = 0.5f;
    float m_moveYFromValue = -60.0f;

public:
    PLATFORM_FIELDS(TweenFadeIn, m_canvasGroup, m_duration, m_moveYFromValue)
};

// The comment appears character by character, each one hopping as it fades in.
class TweenCertificateMessage final : public Sorvel::CacheableBehaviour {
public:
    // Characters start duration / n apart; a duration of 0 shows them all together.
    Platform::Sequence Build(float duration);

private:
    Platform::Ref<Platform::Text> m_target;
    float m_moveEndValue = 0.25f;
    float m_moveDuration = 0.15f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float m_fadeDuration = 0.15f;
    Platform::Ease m_fadeEase = Platform::Ease::OutCubic;

public:
    PLATFORM_FIELDS(TweenCertificateMessage, m_target, m_moveEndValue, m_moveDuration, m_moveEase, m_fadeDuration, m_fadeEase)
};

// The date hops once while it fades in.
class TweenCertificateFinishedAt final : public Sorvel::CacheableBehaviour {
public:
    Platform::Sequence Build();

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    float m_jumpEndValue = 24.0f;
    float m_jumpDuration = 0.15f;
    Platform::Ease m_jumpEase = Platform::Ease::OutCubic;
    float m_fadeEndValue = 1.0f;
    float m_fadeDuration = 0.2f;
    Platform::Ease m_fadeEase = Platform::Ease::OutCubic;

public:
    PLATFORM_FIELDS(TweenCertificateFinishedAt, m_canvasGroup, m_jumpEndValue, m_jumpDuration, m_jumpEase, m_fadeEndValue, m_fadeDuration,
                    m_fadeEase)
};

// The stamp lands: it shrinks from large to its laid-out size while it fades in.
class TweenCertificateStamp final : public Sorvel::CacheableBehaviour {
public:
    Platform::Sequence Build();

private:
    Platform::Ref<Platform::CanvasGroup> m_target;
    float m_scaleDuration = 0.3f;
    float m_scaleFromValue = 2.0f;
    Platform::Ease m_scaleEase = Platform::Ease::OutBack;
    float m_fadeDuration = 0.2f;
    Platform::Ease m_fadeEase = Platform::Ease::OutCubic;

public:
    PLATFORM_FIELDS(TweenCertificateStamp, m_target, m_scaleDuration, m_scaleFromValue, m_scaleEase, m_fadeDuration, m_fadeEase)
};

// One decoration or seal; its index spaces the pops.
class TweenCertificatePart final : public Sorvel::CacheableBehaviour {
public:
    int Index() const { return m_index; }

private:
    int m_index = 0;

public:
    PLATFORM_FIELDS(TweenCertificatePart, m_index)
};

class TweenCertificateParts final : public Sorvel::CacheableBehaviour {
public:
    Platform::Sequence Build();

private:
    std::vector<Platform::Ref<TweenCertificatePart>> m_parts;
    float m_scaleDuration = 0.3f;
    float m_scaleInterval = 0.1f;

public:
    PLATFORM_FIELDS(TweenCertificateParts, m_parts, m_scaleDuration, m_scaleInterval)
};

// The endless pulse of the seals once the certificate stands.
class TweenCertificateSeals final : public Sorvel::CacheableBehaviour {
public:
    Platform::Sequence PlayTween();

private:
    std::vector<Platform::Ref<TweenCertificatePart>> m_seals;
    float m_scaleEndValue = 1.15f;
    float m_scaleDuration = 0.2f;
    Platform::Ease m_scaleEase = Platform::Ease::OutCubic;
    float m_scaleInterval = 0.1f;
    float m_interval = 1.0f;

public:
    PLATFORM_FIELDS(TweenCertificateSeals, m_seals, m_scaleEndValue, m_scaleDuration, m_scaleEase, m_scaleInterval, m_interval)
};

// The whole certificate sequence with its sounds; Complete jumps to its end with every callback.
class TweenCertificatePlayer final : public Sorvel::CacheableBehaviour {
public:
    // Paused until Play.
    Platform::Sequence PlayTween(TweenCertificateVoicePlayer* voicePlayer);
    void Complete();

private:
    void OnDestroy() override;
    static Platform::Task<void> PlayEndClipAsync(Platform::Ref<TweenCertificatePlayer> self);

    Platform::Ref<TweenFadeIn> m_tweenFadeIn;
    Platform::Ref<TweenCertificateMessage> m_tweenCertificateMessage;
    Platform::Ref<TweenCertificateFinishedAt> m_tweenCertificateFinishedAt;
    Platform::Ref<TweenCertificateStamp> m_tweenCertificateStamp;
    Platform::Ref<TweenCertificateParts> m_tweenCertificateParts;
    std::string m_audioClip;
    float m_interval1 = 0.25f;
    float m_interval2 = 0.5f;
    float m_interval3 = 0.125f;
    Platform::Sequence m_tween;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_endHandle;

public:
    PLATFORM_FIELDS(TweenCertificatePlayer, m_tweenFadeIn, m_tweenCertificateMessage, m_tweenCertificateFinishedAt, m_tweenCertificateStamp,
                    m_tweenCertificateParts, m_audioClip, m_interval1, m_interval2, m_interval3)
};

}  // namespace MyProject::ThemeWorkCertificate

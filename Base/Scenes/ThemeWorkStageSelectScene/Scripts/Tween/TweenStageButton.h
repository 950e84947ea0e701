#pragma once
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenClearEffectSetting.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/CanvasGroup.h"

// The small tweens of a stage button's reveal and of its loops. One-shot tweens: Ready puts the node in
// the start state, PlayAsync ends when the tween completes or the node goes. Loops run on unscaled time.
namespace MyProject::ThemeWorkStageSelect {

class TweenCircleFadeIn final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    Platform::Task<> PlayAsync();

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<TweenClearEffectSetting> m_setting;

public:
    PLATFORM_FIELDS(TweenCircleFadeIn, m_canvasGroup, m_setting)
};

// A pulse that ends where it began.
class TweenCircleScaleIn final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    Platform::Task<> PlayAsync();

private:
    Platform::Ref<TweenClearEffectSetting> m_setting;

public:
    PLATFORM_FIELDS(TweenCircleScaleIn, m_setting)
};

// A white flash that grows while it comes and goes.
class TweenCircleWhiteIn final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    Platform::Task<> PlayAsync();

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<TweenClearEffectSetting> m_setting;

public:
    PLATFORM_FIELDS(TweenCircleWhiteIn, m_canvasGroup, m_setting)
};

class TweenNumberScale final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    Platform::Task<> PlayAsync();

private:
    Platform::Ref<TweenClearEffectSetting> m_setting;

public:
    PLATFORM_FIELDS(TweenNumberScale, m_setting)
};

// The balloon grows from nothing while it hops once.
class TweenBalloonScaleIn final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    Platform::Task<> PlayAsync();

private:
    Platform::Ref<TweenClearEffectSetting> m_setting;

public:
    PLATFORM_FIELDS(TweenBalloonScaleIn, m_setting)
};

// The stage just played pops back in; it waits at scale 0, not at full size.
class TweenStageButtonBackFromWorkScene final : public Sorvel::CacheableBehaviour {
public:
    void Play();

private:
    Platform::Ref<TweenClearEffectSetting> m_setting;

public:
    PLATFORM_FIELDS(TweenStageButtonBackFromWorkScene, m_setting)
};

// Loops with stop: Setup(isPlay) always passes through idle first; Stop ends after the current step;
// Stop2 ends at once. Both leave the node in its rest state.
class TweenBalloonMoveLoop final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isPlay);
    void Stop();
    void Stop2();
    bool IsPlaying() const { return m_tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    float m_endValue = 16.0f;
    float m_duration = 0.5f;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(TweenBalloonMoveLoop, m_endValue, m_duration)
};

class TweenCircleWhiteScaleLoop final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isPlay);
    void Stop();
    void Stop2();
    bool IsPlaying() const { return m_tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    float m_scaleEndValue = 1.25f;
    Platform::Ease m_scaleEase = Platform::Ease::OutCubic;
    float m_fadeEndValue = 0.5f;
    float m_duration = 1.0f;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(TweenCircleWhiteScaleLoop, m_canvasGroup, m_scaleEndValue, m_scaleEase, m_fadeEndValue, m_duration)
};

// The map's stamp lands: it fades, shrinks to size and turns upright, then its sound plays.
class TweenThemeWorkStageStampIn final : public Sorvel::CacheableBehaviour {
public:
    void Ready();
    Platform::Task<> PlayAsync();
    void Play() { PlayAsync().Forget(); }

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    float m_fadeDuration = 0.2f;
    Platform::Ease m_fadeEase = Platform::Ease::OutCubic;
    float m_scaleDuration = 0.4f;
    float m_scaleFromValue = 2.0f;
    Platform::Ease m_scaleEase = Platform::Ease::OutBack;
    float m_rotateFromValue = -30.0f;

public:
    PLATFORM_FIELDS(TweenThemeWorkStageStampIn, m_canvasGroup, m_fadeDuration, m_fadeEase, m_scaleDuration, m_scaleFromValue, m_scaleEase,
                    m_rotateFromValue)
};

// The page arrows bob sideways, pointing the way they turn. Play restarts the loop; it ends with the node.
class TweenArrowMoveLoop final : public Sorvel::CacheableBehaviour {
public:
    void Play();
    bool IsPlaying() const { return m_tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    float m_endValue = 16.0f;
    float m_duration = 0.5f;
    bool m_isRight = false;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(TweenArrowMoveLoop, m_endValue, m_duration, m_isRight)
};

// The earned stamp breathes. Play restarts the loop; it ends with the node.
class TweenThemeWorkStageStampLoop final : public Sorvel::CacheableBehaviour {
public:
    void Play();
    bool IsPlaying() const { return m_tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    float m_scaleEndValue = 1.1f;
    float m_scaleDuration = 0.6f;
    Platform::Ease m_scaleEase = Platform::Ease::InOutCubic;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(TweenThemeWorkStageStampLoop, m_scaleEndValue, m_scaleDuration, m_scaleEase)
};

}  // namespace MyProject::ThemeWorkStageSelect

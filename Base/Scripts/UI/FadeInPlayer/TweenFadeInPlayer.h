#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

// Timing of grid cells appearing one after another.
struct TweenFadeInPlayerSetting {
    bool m_isScale = false;  // pop in by scale instead of fading and sliding
    float m_fadeInterval = 0;
    float m_fadeDuration = 0.5f;
    Platform::Ease m_fadeEase = Platform::Ease::OutQuad;
    float m_moveEndValue = 16;  // local Y the cell slides from
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float m_scaleInterval = 0;
    float m_scaleDuration = 0.5f;
    Platform::Ease m_scaleEase = Platform::Ease::OutBack;

    bool IsScale() const { return m_isScale; }
    float FadeDuration() const { return m_fadeDuration; }
    Platform::Ease FadeEase() const { return m_fadeEase; }
    float MoveEndValue() const { return m_moveEndValue; }
    Platform::Ease MoveEase() const { return m_moveEase; }
    float ScaleDuration() const { return m_scaleDuration; }
    Platform::Ease ScaleEase() const { return m_scaleEase; }
    float Interval() const { return m_isScale ? m_scaleInterval : m_fadeInterval; }
    PLATFORM_RECORD(TweenFadeInPlayerSetting, m_isScale, m_fadeInterval, m_fadeDuration, m_fadeEase, m_moveEndValue, m_moveEase,
                    m_scaleInterval, m_scaleDuration, m_scaleEase)
};

// One cell's appearance: hidden from the moment its tween is built until its turn.
class TweenFadeInPlayer final : public Sorvel::CacheableBehaviour {
public:
    // Scale variant: plays at once, not recorded. Fade variant: recorded and paused, to be placed in
    // another sequence (the cell must rest at local Y 0).
    Platform::Tween GetTween();
    // Completes a recorded tween that stands on its own; one inside a sequence runs on with it.
    void Stop();

    TweenFadeInPlayerSetting m_setting;
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;

private:
    Platform::Tween m_tween;
    PLATFORM_FIELDS(TweenFadeInPlayer, m_setting, m_canvasGroup)
};

namespace TweenFadeInPlayerExtensionMethods {
// In reading order (top row first, left to right), one every interval after the delay; linked to
// the owner and not awaited.
Platform::Sequence PlayFadeIn(const std::vector<TweenFadeInPlayer*>& players, const Platform::Component* owner, float interval,
                              float delay);
}  // namespace TweenFadeInPlayerExtensionMethods

}  // namespace MyProject

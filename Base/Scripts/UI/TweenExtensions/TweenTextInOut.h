#pragma once
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

struct TweenTextInOutSetting {
    float m_scaleDurationIn = 0.25f;
    float m_scaleDurationOut = 0.15f;
    float m_scaleEndValue = 1.0f;
    Platform::Ease m_scaleEaseIn = Platform::Ease::OutBack;
    Platform::Ease m_scaleEaseOut = Platform::Ease::InBack;
    float m_interval = 2.0f;  // how long the label stays shown
    float ScaleDurationIn() const { return m_scaleDurationIn; }
    float ScaleDurationOut() const { return m_scaleDurationOut; }
    float ScaleEndValue() const { return m_scaleEndValue; }
    Platform::Ease ScaleEaseIn() const { return m_scaleEaseIn; }
    Platform::Ease ScaleEaseOut() const { return m_scaleEaseOut; }
    float Interval() const { return m_interval; }
    PLATFORM_RECORD(TweenTextInOutSetting, m_scaleDurationIn, m_scaleDurationOut, m_scaleEndValue, m_scaleEaseIn, m_scaleEaseOut, m_interval)
};

// A label that pops up for a moment and pops out again; hidden (scale 0) until played.
class TweenTextInOut final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override;
    void Play() { Play(false); }
    void Play(bool isIgnoreTimeScale);
    Platform::Sequence PlayInOnly();
    Platform::Sequence PlayOutOnly();
    // The running pop jumps to its end: a full pop ends hidden, a pop-in-only ends shown.
    void Stop() { m_tweenList.CompleteAll(); }

    TweenTextInOutSetting& Setting() { return m_setting; }

private:
    Platform::Sequence Begin();

    TweenTextInOutSetting m_setting;
    TweenList m_tweenList;
    PLATFORM_FIELDS(TweenTextInOut, m_setting)
};

}  // namespace MyProject

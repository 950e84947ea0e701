#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// The pulsing number of a mission or stage button; runs on unscaled time.
class TweenNumberScaleLoop final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isPlay);
    // Ends the pulse at its next turning point.
    void Stop();
    // Ends it now, back at scale 1.
    void Stop2();
    bool IsPlaying() const { return m_tween.IsActive(); }

protected:
    void OnDestroy() override {
        if (m_tween.IsActive()) m_tween.Kill();
    }

private:
    float m_endValue = 1.1f;
    float m_duration = 0.5f;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(TweenNumberScaleLoop, m_endValue, m_duration)
};

}  // namespace MyProject

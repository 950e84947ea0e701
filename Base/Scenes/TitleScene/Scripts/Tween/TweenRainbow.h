#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// The title's rainbow: hidden until it grows in, or shown at once when the title opens without effects.
class TweenRainbow final : public Sorvel::CacheableBehaviour {
public:
    void Play(bool isDelay);
    void Complete();

protected:
    void Awake() override { Initialize(); }

private:
    // Once only, so Play or Complete before or after waking behave the same.
    void Initialize();

    float m_delay = 0.3f;
    float m_duration = 1.2f;
    Platform::Ease m_ease = Platform::Ease::OutBack;
    Platform::Tween m_tween;
    bool m_isInitialized = false;

public:
    PLATFORM_FIELDS(TweenRainbow, m_delay, m_duration, m_ease)
};

}  // namespace MyProject

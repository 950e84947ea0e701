/*
 * Computes a repeating shine rate from elapsed unscaled time.
 */
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementShinyTween.h"
#include <algorithm>
#include <cmath>
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementShinyTween, AchievementShinyTween);

float AchievementShinyTween::RateAt(float elapsed, float delay, float duration, float interval) {
    if (elapsed < delay) return 0.0f;
    const float period = std::max(0.0f, duration) + std::max(0.0f, interval);
    // Without a period there is nothing to repeat, and fmod by zero would give NaN.
    if (period <= 0.0f) return 1.0f;
    // With the default times, 3.4 seconds gives fmod(2.9, 2.6) = 0.3, and 0.3 / 0.6 is a rate of
    // 0.5.
    const float t = std::fmod(elapsed - delay, period);
    return duration > 0.0f ? std::min(1.0f, t / duration) : 1.0f;
}

void AchievementShinyTween::Update() {
    m_elapsed += Platform::Time::unscaledDeltaTime();
    m_rate = RateAt(m_elapsed, m_delay, m_duration, m_interval);
}

}  // namespace MyProject

#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// One shine for all rare cards of a scene: after a delay Rate runs 0 to 1, rests, and starts again.
class AchievementShinyTween final : public Sorvel::CacheableBehaviour {
public:
    float Rate() const { return m_rate; }
    // The rate at a time since the component woke (unscaled seconds).
    static float RateAt(float elapsed, float delay, float duration, float interval);

protected:
    void Update() override;

private:
    float m_delay = 0.5f;
    float m_duration = 0.6f;
    float m_interval = 2.0f;
    float m_elapsed = 0.0f;
    float m_rate = 0.0f;

public:
    PLATFORM_FIELDS(AchievementShinyTween, m_delay, m_duration, m_interval)
};

}  // namespace MyProject

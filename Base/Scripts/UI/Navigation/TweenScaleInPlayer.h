#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// How cells and buttons grow in.
struct TweenScaleInPlayerSetting {
    float m_duration = 0.3f;
    float m_delay = 0.2f;
    Platform::Ease m_ease = Platform::Ease::OutBack;
    float Duration() const { return m_duration; }
    float Delay() const { return m_delay; }
    Platform::Ease Ease() const { return m_ease; }
    PLATFORM_RECORD(TweenScaleInPlayerSetting, m_duration, m_delay, m_ease)
};

// Grows its node from nothing to full size; the node is at scale 0 from the call, through the delay.
class TweenScaleInPlayer final : public Sorvel::CacheableBehaviour {
public:
    Platform::Tween Play();

private:
    TweenScaleInPlayerSetting m_setting;

public:
    PLATFORM_FIELDS(TweenScaleInPlayer, m_setting)
};

}  // namespace MyProject

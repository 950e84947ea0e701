#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// How long one turn of a mode button's star takes.
class TweenModeSelectButtonStarSetting final : public Sorvel::CacheableBehaviour {
public:
    float RotateDuration = 8.0f;

    PLATFORM_FIELDS(TweenModeSelectButtonStarSetting, RotateDuration)
};

// A star on a mode button turning forever, started at a random point so the stars do not turn in step.
class TweenModeSelectButtonStar final : public Sorvel::CacheableBehaviour {
public:
    const Platform::Tween& RotateTween() const { return m_tween; }

protected:
    void Start() override;

private:
    Platform::Ref<TweenModeSelectButtonStarSetting> m_setting;
    bool m_isReverse = false;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(TweenModeSelectButtonStar, m_setting, m_isReverse)
};

}  // namespace MyProject

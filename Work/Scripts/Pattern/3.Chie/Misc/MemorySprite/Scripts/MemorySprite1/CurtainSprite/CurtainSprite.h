#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

// A picture that drops down to cover the pictures to remember and rises away again. Local y 0 is the
// covering place, 10 is off screen; x and z never change. With m_ignoreTimeScale the slides run on
// unscaled time, so a slowed or paused game clock does not hold the curtain over the picture.
class CurtainSprite final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DURATION = 1.0f;
    static constexpr float IN_DELAY = 0.5f;
    static constexpr Platform::Ease IN_EASE = Platform::Ease::OutSine;
    static constexpr Platform::Ease OUT_EASE = Platform::Ease::OutSine;
    static constexpr float UP = 10.0f;

    // Shown, from above, still for IN_DELAY, then down over DURATION.
    Platform::Task<> PlayInAsync();
    // From the covering place whatever it was, still for outDelay, up over DURATION, then hidden.
    // Destroying the node ends either wait as cancelled.
    Platform::Task<> PlayOutAsync(float outDelay);

    bool m_ignoreTimeScale = false;
    PLATFORM_FIELDS(CurtainSprite, m_ignoreTimeScale)

private:
    void SetY(float y);
};

}  // namespace MyProject

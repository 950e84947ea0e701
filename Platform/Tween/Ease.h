#pragma once

namespace Platform {

// Easing curves for tweens, over normalised time 0..1.
enum class Ease {
    Unset,  // the manager's default ease
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

namespace EaseDefaults {
inline constexpr float kOvershoot = 1.70158f;  // Back
inline constexpr float kAmplitude = 1.0f;      // Elastic
inline constexpr float kPeriod = 0.3f;         // Elastic, as a fraction of the duration
}  // namespace EaseDefaults

// The eased value at t (0..1). overshootOrAmplitude is the Back overshoot or the Elastic amplitude
// (a value below zero picks the ease's default); period is the Elastic period (0 or less: default).
float EaseEvaluate(Ease ease, float t, float overshootOrAmplitude = -1.0f, float period = 0.0f);

// from + (to - from) * ease(t), for code that wants an eased value without a tween.
float EasedValue(float from, float to, float t, Ease ease, float overshootOrAmplitude = -1.0f, float period = 0.0f);

}  // namespace Platform

/*
 * Maps normalised time to eased progress with closed formulas, one per ease. EaseEvaluate clamps
 * the time, picks the formula and fills in defaults for the Back and Elastic parameters;
 * EasedValue applies the result to a range. The power and bounce families share small helpers, and
 * In forms are mostly Out forms mirrored in time and value. No state is kept, so equal arguments
 * give equal results.
 */
#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOutPow(float t, int n) {
    // Each half is a scaled power curve, and they meet at 0.5. For n = 2, t = 0.25 gives 2 *
    // 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

float OutBounce(float t) {
    // n1 is d1 squared, so the first arc reaches exactly 1 at t = 1 / d1. Each later arc is
    // shifted to its own low point and raised so that it touches 1 at both ends; the second dips
    // to 0.75. Changing one constant alone breaks these joins.
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// Phase shift of the elastic sine; an amplitude under 1 would not reach the end value, so it is raised.
float ElasticShift(float& amplitude, float period) {
    // The raised amplitude goes back to the caller through the reference. period / 4 is what the
    // formula below gives for amplitude 1; amplitude 2 gives period / 12.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}
}  // namespace

float EaseEvaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Only the time is limited. Back and Elastic results can still leave 0..1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::Unset:
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // The power is 2^-10 at t = 0, not 0, so the start is pinned; OutExpo pins its end for the
        // same reason.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            // The decaying sine does not land exactly on both ends, so they are returned directly.
            if (t == 0.0f || t == 1.0f) return t;
            float a = overshootOrAmplitude < 0.0f ? EaseDefaults::kAmplitude : overshootOrAmplitude;
            // The in-out form gets a longer default period, 0.3 * 1.5 = 0.45, since it runs two
            // oscillations in one duration.
            float p = period > 0.0f ? period : (ease == Ease::InOutElastic ? EaseDefaults::kPeriod * 1.5f : EaseDefaults::kPeriod);
            // Must run before a is used below, because it may raise it. The shift makes a * sin
            // equal -1 at time 0, so the Out form starts at 0 and the two InOut halves meet at
            // 0.5.
            float s = ElasticShift(a, p);
            if (ease == Ease::InElastic) {
                float u = t - 1.0f;
                return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p));
            }
            if (ease == Ease::OutElastic) return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
            float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p);
            return 0.5f * a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: {
            // Zero is a valid overshoot and is kept: InBack then becomes plain t cubed. With the
            // default, InBack at t = 0.5 is about -0.088.
            float s = overshootOrAmplitude < 0.0f ? EaseDefaults::kOvershoot : overshootOrAmplitude;
            if (ease == Ease::InBack) return t * t * ((s + 1.0f) * t - s);
            if (ease == Ease::OutBack) {
                float u = t - 1.0f;
                return u * u * ((s + 1.0f) * u + s) + 1.0f;
            }
            // Each half covers only half the range, so the overshoot is enlarged to keep the swing
            // noticeable.
            s *= 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - 0.765625)
            // / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only for a value outside the enumerators, which is treated as linear.
    return t;
}

float EasedValue(float from, float to, float t, Ease ease, float overshootOrAmplitude, float period) {
    // With OutQuad, from 10 to 20 at t = 0.5 gives 10 + 10 * 0.75 = 17.5.
    return from + (to - from) * EaseEvaluate(ease, t, overshootOrAmplitude, period);
}

}  // namespace Platform

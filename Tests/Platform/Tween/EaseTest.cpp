/*
 * Checks easing functions and keyframe curves against formulas worked out here. Cases pairs each
 * listed ease with a closed form in double precision, and the first two tests walk that table. The
 * others pin down hand-computed values, the extra shape parameters, clamping, and how
 * AnimationCurve interpolates, orders its keys and continues beyond its ends.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <gtest/gtest.h>
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Ease.h"

using namespace Platform;

namespace {
constexpr double kPi = std::numbers::pi;

// Four parabolas joined end to end, with 7.5625 = 2.75 squared so that the first reaches 1 at x =
// 1 / 2.75. For x = 0.5 the second applies: 7.5625 * (0.5 - 0.54545)^2 + 0.75 = 0.765625.
double Bounce(double x) {
    const double n1 = 7.5625, d1 = 2.75;
    if (x < 1 / d1) return n1 * x * x;
    if (x < 2 / d1) return n1 * (x - 1.5 / d1) * (x - 1.5 / d1) + 0.75;
    if (x < 2.5 / d1) return n1 * (x - 2.25 / d1) * (x - 2.25 / d1) + 0.9375;
    return n1 * (x - 2.625 / d1) * (x - 2.625 / d1) + 0.984375;
}

struct EaseCase {
    Ease ease;
    const char* name;
    // Works in double, so the difference measured is nearly all rounding of the float
    // implementation.
    std::function<double(double)> closedForm;
};

// The usual closed forms, written out independently of the implementation.
const std::vector<EaseCase>& Cases() {
    // Static, so the lambdas below can use the constants without capturing them and the table can
    // be handed out by reference.
    static const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
    static const std::vector<EaseCase> cases = {
        {Ease::Linear, "Linear", [](double x) { return x; }},
        {Ease::InSine, "InSine", [](double x) { return 1 - std::cos(x * kPi / 2); }},
        {Ease::OutSine, "OutSine", [](double x) { return std::sin(x * kPi / 2); }},
        {Ease::InOutSine, "InOutSine", [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
        {Ease::InQuad, "InQuad", [](double x) { return x * x; }},
        {Ease::OutQuad, "OutQuad", [](double x) { return 1 - (1 - x) * (1 - x); }},
        {Ease::InOutQuad, "InOutQuad", [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
        {Ease::InCubic, "InCubic", [](double x) { return x * x * x; }},
        {Ease::OutCubic, "OutCubic", [](double x) { return 1 - std::pow(1 - x, 3); }},
        {Ease::InOutCubic, "InOutCubic", [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
        {Ease::InQuart, "InQuart", [](double x) { return std::pow(x, 4); }},
        {Ease::OutQuart, "OutQuart", [](double x) { return 1 - std::pow(1 - x, 4); }},
        {Ease::InOutQuart, "InOutQuart", [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
        {Ease::InQuint, "InQuint", [](double x) { return std::pow(x, 5); }},
        {Ease::OutQuint, "OutQuint", [](double x) { return 1 - std::pow(1 - x, 5); }},
        {Ease::InOutQuint, "InOutQuint", [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
        {Ease::InExpo, "InExpo", [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
        {Ease::OutExpo, "OutExpo", [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
        {Ease::InOutExpo, "InOutExpo",
         [](double x) {
             // The ends need their own case: at x = 0 the formula would give 2^-11, about 0.0005,
             // instead of 0.
             if (x == 0 || x == 1) return x;
             return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
         }},
        {Ease::InCirc, "InCirc", [](double x) { return 1 - std::sqrt(1 - x * x); }},
        {Ease::OutCirc, "OutCirc", [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
        {Ease::InOutCirc, "InOutCirc",
         [](double x) {
             // The halves meet at 0.5: the square root is 0 for both when x = 0.5, which leaves 1
             // / 2.
             return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
         }},
        {Ease::InElastic, "InElastic",
         [](double x) { return x == 0 || x == 1 ? x : -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4); }},
        {Ease::OutElastic, "OutElastic",
         [](double x) { return x == 0 || x == 1 ? x : std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1; }},
        {Ease::InOutElastic, "InOutElastic",
         [](double x) {
             // As with the exponential, the decay does not reach zero at the ends. At x = 0.5 the
             // second branch gives sin(-pi / 2) / 2 + 1 = 0.5.
             if (x == 0 || x == 1) return x;
             return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                            : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
         }},
        {Ease::InBack, "InBack", [](double x) { return c3 * x * x * x - c1 * x * x; }},
        {Ease::OutBack, "OutBack", [](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); }},
        {Ease::InOutBack, "InOutBack",
         [](double x) {
             // Each half is a Back curve run at double speed and half height, with c2 as a larger
             // overshoot than the c1 of the single forms.
             return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                            : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
         }},
        {Ease::InBounce, "InBounce", [](double x) { return 1 - Bounce(1 - x); }},
        {Ease::OutBounce, "OutBounce", [](double x) { return Bounce(x); }},
        {Ease::InOutBounce, "InOutBounce",
         [](double x) { return x < 0.5 ? (1 - Bounce(1 - 2 * x)) / 2 : (1 + Bounce(2 * x - 1)) / 2; }},
    };
    return cases;
}
}  // namespace

TEST(Ease, EveryEaseMatchesItsClosedForm) {
    for (const EaseCase& c : Cases()) {
        // Includes both ends and 0.5, where the two-part forms switch to their second branch.
        for (double x : {0.0, 0.05, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 0.97, 1.0}) {
            EXPECT_NEAR(EaseEvaluate(c.ease, static_cast<float>(x)), c.closedForm(x), 2e-5) << c.name << " at " << x;
        }
    }
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const EaseCase& c : Cases()) {
        // Far tighter than the comparison above, since an animation must start and finish on its
        // exact values.
        EXPECT_NEAR(EaseEvaluate(c.ease, 0.0f), 0.0f, 1e-6f) << c.name;
        EXPECT_NEAR(EaseEvaluate(c.ease, 1.0f), 1.0f, 1e-6f) << c.name;
    }
}

TEST(Ease, KnownValuesOfBounceAndOvershoot) {
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::OutBounce, 0.25f), 0.47265625f);
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::OutBounce, 0.5f), 0.765625f);
    EXPECT_NEAR(EaseEvaluate(Ease::OutBounce, 0.8f), 0.94f, 1e-6f);
    // Follows from the line for 0.5 above: (1 - 0.765625) / 2 = 0.1171875.
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::InOutBounce, 0.25f), 0.1171875f);
    // OutBack overshoots past 1 before settling; InBack dips below 0.
    EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EaseEvaluate(Ease::InBack, 0.3f), 0.0f);
    // The power is 2^-5 = 0.03125 and the sine comes to 0.5, which with the minus sign gives
    // -0.015625.
    EXPECT_NEAR(EaseEvaluate(Ease::InElastic, 0.5f), -0.015625f, 1e-6f);
}

TEST(Ease, OvershootAmplitudeAndPeriodShapeTheCurve) {
    // Back with overshoot s: (s+1)t^3 - s t^2; s = 0 is a plain cubic.
    for (float s : {0.0f, 1.0f, 3.0f}) {
        for (float t : {0.2f, 0.5f, 0.8f}) {
            EXPECT_NEAR(EaseEvaluate(Ease::InBack, t, s), (s + 1) * t * t * t - s * t * t, 1e-6f) << s;
            // OutBack is InBack turned around, 1 - InBack(1 - t), so the same polynomial is used
            // with u running from -1 to 0.
            float u = t - 1;
            EXPECT_NEAR(EaseEvaluate(Ease::OutBack, t, s), (s + 1) * u * u * u + s * u * u + 1, 1e-6f) << s;
        }
    }
    // Elastic with amplitude a >= 1 and period p: a 2^(-10t) sin((t - s) 2pi/p) + 1, s = p/2pi asin(1/a).
    const float a = 2.0f, p = 0.5f;
    // The shift makes the curve start at 0: at t = 0 the sine is -1 / a, so a * (-1 / a) + 1 = 0.
    // For a = 2 and p = 0.5 it is about 0.0417. The arcsine exists only for amplitudes of 1 or
    // more.
    const float shift = p / (2 * std::numbers::pi_v<float>) * std::asin(1 / a);
    for (float t : {0.1f, 0.3f, 0.6f}) {
        float expected = a * std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * std::numbers::pi_v<float> / p) + 1;
        EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, t, a, p), expected, 1e-5f) << t;
    }
    // An amplitude under 1 is raised to 1: same as the default.
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::OutElastic, 0.3f, 0.5f), EaseEvaluate(Ease::OutElastic, 0.3f));
}

TEST(Ease, InputOutsideZeroToOneIsClamped) {
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::OutQuad, -0.5f), 0.0f);
    // Without the clamp the parabola would turn back and give 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::OutQuad, 1.5f), 1.0f);
    // The eased fraction 0.25 is applied to the range: 10 + 10 * 0.25 = 12.5.
    EXPECT_FLOAT_EQ(EasedValue(10, 20, 0.5f, Ease::InQuad), 12.5f);
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    // Flat tangents: the smoothstep 3s^2 - 2s^3, scaled to the keys.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 2, 4);
    for (float x : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        // The formula wants time as a share of the gap between keys. For x = 0.5 that is 0.25, and
        // the value is 4 * 0.15625 = 0.625.
        float s = x / 2;
        EXPECT_NEAR(smooth.Evaluate(x), 4 * (3 * s * s - 2 * s * s * s), 1e-5f) << x;
    }
    // Tangents equal to the slope: a straight line.
    AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    // The slope is (6 - 2) / (3 - 1) = 2, so half a unit past the first key the value is 2 + 1 =
    // 3.
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(2.5f), 5.0f, 1e-5f);
    // Unequal tangents: h00 v0 + h10 dt m0 + h01 v1 + h11 dt m1 at s = 0.25, dt = 1.
    AnimationCurve bent{Keyframe(0, 0, 0, 2), Keyframe(1, 1, -1, 0)};
    // Only the tangents facing the gap count, 2 leaving the first key and -1 entering the second.
    // The h00 term drops out as the first value is 0, leaving 0.28125 + 0.15625 + 0.046875 =
    // 0.484375.
    float s = 0.25f;
    float expected = (s * s * s - 2 * s * s + s) * 2 + (-2 * s * s * s + 3 * s * s) * 1 + (s * s * s - s * s) * -1;
    EXPECT_NEAR(bent.Evaluate(s), expected, 1e-6f);
}

TEST(AnimationCurve, KeysStaySortedAndEdgesFollowTheWrapMode) {
    AnimationCurve curve;
    // A curve without keys evaluates to 0 rather than failing.
    EXPECT_EQ(curve.Evaluate(3), 0.0f);
    curve.AddKey(1, 10);
    EXPECT_EQ(curve.Evaluate(5), 10.0f);  // one key: constant
    // AddKey returns the index at which the key lands in time order, so adding time 0 after time 1
    // gives 0 and moves the older key along.
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 20), 1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);  // same time replaces
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 5.0f);

    AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    // Until a wrap mode is set, times outside the keys take the value of the nearest end.
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(2), 1.0f);
    line.postWrapMode = CurveWrapMode::Loop;
    // Loop maps 1.25 to 0.25, while PingPong runs back from the end and maps it to 2 - 1.25 =
    // 0.75.
    EXPECT_NEAR(line.Evaluate(1.25f), 0.25f, 1e-5f);
    line.postWrapMode = CurveWrapMode::PingPong;
    EXPECT_NEAR(line.Evaluate(1.25f), 0.75f, 1e-5f);
    // The modes before and after the keys are independent. Looping backwards turns -0.25 into
    // 0.75.
    line.preWrapMode = CurveWrapMode::Loop;
    EXPECT_NEAR(line.Evaluate(-0.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent cannot go through the Hermite sum, so the segment holds the left key's
    // value and jumps exactly at the next key's time.
    AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 3, inf, 0)};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
}

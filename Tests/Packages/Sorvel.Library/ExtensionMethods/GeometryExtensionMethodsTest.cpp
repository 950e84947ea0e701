/*
 * Pins the results of the vector, colour, rect, bounds and angle helpers with small literal
 * inputs, one test for each family of helpers. A test opens a helper namespace inside its own body
 * or spells it out at the call, because names such as Clamp, AddX, WithY and GetCenter exist in
 * more than one of them. The tests share no state, so their order does not matter. Besides
 * ordinary values they fix the edge behaviour: integer wraparound, empty point sets, equal
 * distances and crossed bounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/BoundsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineStructWithExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/RectExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2ExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2IntExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector3ExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/VectorConvertExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/VectorToAngleExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/RectTransform.h"

using namespace Sorvel;

namespace {
// Non-fatal checks per field, so one run reports each component that is off instead of stopping at
// the first.
void ExpectRect(const Platform::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}
}  // namespace

TEST(EngineStructWith, CopiesWithOneComponentChanged) {
    using namespace EngineStructWithExtensionMethods;
    EXPECT_EQ(WithX(glm::vec2(1, 2), 5.0f), glm::vec2(5, 2));
    EXPECT_EQ(AddY(glm::vec2(1, 2), 0.5f), glm::vec2(1, 2.5f));
    EXPECT_EQ(WithZ(glm::vec3(1, 2, 3), 9.0f), glm::vec3(1, 2, 9));
    EXPECT_EQ(WithY(glm::ivec3(1, 2, 3), 7), glm::ivec3(1, 7, 3));
    // Makes the wrap part of the contract. Plain signed overflow is undefined in C++, so an edit
    // to AddX has to keep the result defined, not merely add two ints.
    EXPECT_EQ(AddX(glm::ivec2(INT_MAX, 0), 1), glm::ivec2(INT_MIN, 0));  // wraps

    const Platform::Color c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(WithG(c, 2.0f), Platform::Color(0.1f, 2.0f, 0.3f, 0.4f));  // no clamping
    const std::vector<Platform::Color> colors = {Platform::Color::Red(), Platform::Color::Blue()};
    // The list form changes each colour and keeps the order; only alpha moves from the opaque 1 to
    // 0.5.
    EXPECT_EQ(WithA(colors, 0.5f), (std::vector<Platform::Color>{{1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}}));
    EXPECT_EQ(WithB(Platform::Color32(1, 2, 3, 4), 200), Platform::Color32(1, 2, 200, 4));
}

TEST(VectorConvert, DropsOrAddsZAndTruncatesTowardZero) {
    using namespace VectorConvertExtensionMethods;
    EXPECT_EQ(ToVector3(glm::vec2(1.5f, 2)), glm::vec3(1.5f, 2, 0));
    // The name picks the target type: integer input still gives a float vector here, while
    // ToVector3Int stays integral.
    EXPECT_EQ(ToVector3(glm::ivec2(3, -4)), glm::vec3(3, -4, 0));
    EXPECT_EQ(ToVector3Int(glm::ivec2(3, -4)), glm::ivec3(3, -4, 0));
    EXPECT_EQ(ToVector2(glm::vec3(1, 2, 3)), glm::vec2(1, 2));
    EXPECT_EQ(ToVector2(glm::ivec3(1, 2, 3)), glm::vec2(1, 2));
    // -1.9 tells truncation from flooring: the expected result is -1, where a floor would give -2.
    EXPECT_EQ(ToVector2Int(glm::vec3(1.9f, -1.9f, 0)), glm::ivec2(1, -1));
    const std::vector<glm::vec2> points = {{1, 2}, {3, 4}};
    EXPECT_EQ(ToVector3(points), (std::vector<glm::vec3>{{1, 2, 0}, {3, 4, 0}}));
}

TEST(VectorToAngle, AnglesAndDirectionsRoundTrip) {
    using namespace VectorToAngleExtensionMethods;
    EXPECT_FLOAT_EQ(ToDegree(glm::vec2(0, 1)), 90.0f);
    EXPECT_FLOAT_EQ(ToDegree(glm::vec2(-1, 0)), 180.0f);
    // Straight down is -pi/2 and not 3pi/2, so angles below the x axis are negative. acos(-1)
    // supplies pi.
    EXPECT_FLOAT_EQ(ToRadian(glm::vec2(0, -1)), -std::acos(-1.0f) / 2);
    const glm::vec2 up = DegreeToVector2(90.0f);
    // 90 degrees in radians is not exact in float, so the cosine comes out tiny but not zero.
    // EXPECT_FLOAT_EQ scales with the values and would reject that, hence the absolute tolerance.
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    EXPECT_NEAR(RadianToVector2(0.0f).x, 1.0f, 1e-6f);
}

TEST(Vector2PointSets, MeasuresOfASet) {
    using namespace Vector2ExtensionMethods;
    const std::vector<glm::vec2> points = {{1, 5}, {-3, 2}, {4, -1}};
    // x: (1 - 3 + 4) / 3 = 2/3; y: (5 + 2 - 1) / 3 = 2.
    EXPECT_EQ(Average(points), glm::vec2(2.0f / 3.0f, 2));
    EXPECT_FLOAT_EQ(AverageX(points), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(AverageY(points), 2.0f);
    EXPECT_EQ(MaxX(points), 4.0f);
    EXPECT_EQ(MinX(points), -3.0f);
    EXPECT_EQ(MaxY(points), 5.0f);
    EXPECT_EQ(MinY(points), -1.0f);
    // The centre is midway between the extremes, not the mean: x is (-3 + 4) / 2 = 0.5 against an
    // average of 2/3. In y both are 2, so only x tells the two measures apart.
    EXPECT_EQ(GetCenter(points), glm::vec2(0.5f, 2));
    EXPECT_EQ(GetBoundingBoxCenter(points), glm::vec2(0.5f, 2));
    // Largest x with smallest y: "bottom" is the low end of y.
    EXPECT_EQ(GetRightBottom(points), glm::vec2(4, -1));
    EXPECT_EQ(AddX(points, 1.0f)[1], glm::vec2(-2, 2));
    EXPECT_EQ(WithY(points, 0.0f)[0], glm::vec2(1, 0));
    EXPECT_EQ(Vector3ExtensionMethods::GetCenter(std::vector<glm::vec3>{{0, 0, 0}, {2, -4, 6}}), glm::vec3(1, -2, 3));
}

TEST(Vector2PointSets, EmptySetsFailOrDegradeAsEachMeasureSays) {
    using namespace Vector2ExtensionMethods;
    const std::vector<glm::vec2> none;
    // The single-axis averages fall back to 0, while the vector average of the same empty set is
    // NaN. Code that swaps one for the other changes what callers get for no points.
    EXPECT_EQ(AverageX(none), 0.0f);
    EXPECT_EQ(AverageY(none), 0.0f);
    EXPECT_TRUE(std::isnan(Average(none).x));
    // The fallback looks just like a real point at the origin, so a caller who must tell them
    // apart has to test for emptiness first.
    EXPECT_EQ(FindNearest(none, glm::vec2(3, 3)), glm::vec2(0, 0));
    EXPECT_THROW(GetCenter(none), Platform::InvalidOperationException);
    EXPECT_THROW(GetRightBottom(none), Platform::InvalidOperationException);
    EXPECT_THROW(MaxX(none), Platform::InvalidOperationException);
    EXPECT_THROW(MinY(none), Platform::InvalidOperationException);
    // Gives the same centre as GetCenter for the sample set above, but reports an empty set with a
    // different exception type.
    EXPECT_THROW(GetBoundingBoxCenter(none), Platform::IndexOutOfRangeException);
    EXPECT_THROW(Vector3ExtensionMethods::GetCenter(std::vector<glm::vec3>{}), Platform::InvalidOperationException);
}

TEST(Vector2PointSets, FindNearestKeepsTheFirstOfEqualDistances) {
    using namespace Vector2ExtensionMethods;
    // Three points lie at distance 1 from the origin. Replacing a strict "less than" by "less or
    // equal" would return (0, 1), the last of them.
    EXPECT_EQ(FindNearest(std::vector<glm::vec2>{{5, 5}, {1, 0}, {-1, 0}, {0, 1}}, glm::vec2(0, 0)), glm::vec2(1, 0));
    EXPECT_EQ(FindNearest(std::vector<glm::vec2>{{5, 5}, {2, 2}}, glm::vec2(2.1f, 2)), glm::vec2(2, 2));
}

TEST(Vector2Clamp, BelowTheMinimumTakesTheMinimumEvenWhenBoundsCross) {
    using Vector2ExtensionMethods::Clamp;
    struct Case { glm::vec2 value, min, max, expected; };
    // In the crossed row x = -1 is below min 2 and becomes 2, without then being lowered to max 1,
    // as min(max(v, lo), hi) would do. y = 10 is not below 2 but is above 1, so it becomes 1.
    const Case cases[] = {
        {{5, -5}, {0, 0}, {3, 3}, {3, 0}},
        {{1, 2}, {0, 0}, {3, 3}, {1, 2}},
        {{-1, 10}, {2, 2}, {1, 1}, {2, 1}},  // crossed bounds: min for below, max for above
    };
    for (const Case& c : cases) EXPECT_EQ(Clamp(c.value, c.min, c.max), c.expected);
    EXPECT_EQ(Vector2IntExtensionMethods::InvertX(glm::ivec2(3, 4)), glm::ivec2(-3, 4));
    EXPECT_EQ(Vector2IntExtensionMethods::InvertY(glm::ivec2(3, 4)), glm::ivec2(3, -4));
    // The negative of INT_MIN does not fit in an int; the value is expected back unchanged.
    EXPECT_EQ(Vector2IntExtensionMethods::InvertX(glm::ivec2(INT_MIN, 0)), glm::ivec2(INT_MIN, 0));
}

TEST(RectExtensions, ShrinkKeepsTheCentreExpandKeepsTheCorner) {
    using namespace RectExtensionMethods;
    const Platform::Rect square{0, 0, 10, 10};
    ExpectRect(Expand(square, 2.0f), 0, 0, 12, 12);
    // The size loses 2 in total, and the corner moves by half of that, 1, so the centre stays at
    // (5, 5). Expand leaves the corner at (0, 0), which moves the centre.
    ExpectRect(Shrink(square, 2.0f), 1, 1, 8, 8);
    ExpectRect(Shrink(square, glm::vec2(2, 4)), 1, 2, 8, 6);
    ExpectRect(Expand(square, glm::vec2(2, 4)), 0, 0, 12, 14);
    // The incoming position is read as the centre: 5 - 4/2 = 3 and 5 - 2/2 = 4.
    ExpectRect(ToCenterRect(Platform::Rect{5, 5, 4, 2}), 3, 4, 4, 2);
    // Each axis is clamped by itself, and the far edge x = 10 is itself a permitted result.
    EXPECT_EQ(Clamp(Platform::Rect{0, 0, 10, 5}, glm::vec2(12, -1)), glm::vec2(10, 0));
    EXPECT_EQ(Clamp(Platform::Rect{0, 0, 10, 5}, glm::vec2(3, 4)), glm::vec2(3, 4));
}

TEST(BoundsExtensions, ContainsNeedsBothCornersInside) {
    const Platform::Bounds box = Platform::Bounds::FromMinMax({0, 0, 0}, {10, 10, 10});
    // The two boxes share the corner (10, 10, 10), so touching the border counts as inside.
    EXPECT_TRUE(BoundsExtensionMethods::Contains(box, Platform::Bounds::FromMinMax({1, 1, 1}, {10, 10, 10})));
    // Here only the maximum corner sticks out, in the next case only the minimum corner, so
    // dropping either half of the check fails one of them.
    EXPECT_FALSE(BoundsExtensionMethods::Contains(box, Platform::Bounds::FromMinMax({1, 1, 1}, {11, 2, 2})));
    EXPECT_FALSE(BoundsExtensionMethods::Contains(box, Platform::Bounds::FromMinMax({-1, 1, 1}, {2, 2, 2})));
}

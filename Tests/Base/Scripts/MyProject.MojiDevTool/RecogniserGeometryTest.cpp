/*
 * Pins down the small building blocks of the recogniser: equality of points, line and angle
 * arithmetic, and the JSON form of a pattern. A missing angle is NaN throughout, which shapes both
 * the equality rules and the file format. Much of the checking is about edges, such as points
 * within the epsilon, a line whose ends coincide, and malformed files.
 */
#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <numbers>

#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/FeaturePoint.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/JsonFeaturePoints.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"
#include "Platform/Core/Exceptions.h"

namespace {

using namespace MyProject::MojiDevTool;
constexpr double pi = std::numbers::pi;
const double nan = std::nan("");

TEST(RecogniserPoints, PointEqualityIsNearEqualityWithinTheEpsilon) {
    // The offset is 5e-6 on both axes, about 7.1e-6 in all, which counts as equal; 1.5e-5 on one
    // axis does not. Such equality isn't transitive, as small steps can add up.
    EXPECT_TRUE(CGPoint(0.5, 0.5) == CGPoint(0.5 + 5e-6, 0.5 - 5e-6));
    EXPECT_FALSE(CGPoint(0.5, 0.5) == CGPoint(0.5 + 1.5e-5, 0.5));
    // Equals is a box, == a circle: a diagonal offset of 0.9e-5 on each axis is inside the box only.
    EXPECT_TRUE(CGPoint(0, 0).Equals(CGPoint(0.9e-5, 0.9e-5)));
    // The diagonal is about 1.27e-5 long although each axis is off by only 0.9e-5.
    EXPECT_FALSE(CGPoint(0, 0) == CGPoint(0.9e-5, 0.9e-5));
}

TEST(RecogniserPoints, StrokePointsCompareFrameAndPlaceButNotTheStroke) {
    // Strokes 0 and 3 differ, yet the points are equal. Code that cares about the stroke has to
    // compare touchIndex itself.
    EXPECT_EQ(StrokePoint(0, 7, {0.25, 0.5}), StrokePoint(3, 7, {0.25, 0.5}));
    EXPECT_NE(StrokePoint(0, 7, {0.25, 0.5}), StrokePoint(0, 8, {0.25, 0.5}));
    EXPECT_EQ(StrokePoint(2, 7, {0.25, 0.5}).ToString(), "2,7,0.25,0.5");
    // The flip is y to 1 - y within the unit square, so 0.25 becomes 0.75 and x stays.
    EXPECT_EQ(StrokePoint(0, 0, {0.25, 0.25}).upsideDownPoint(), CGPoint(0.25, 0.75));
}

TEST(RecogniserPoints, FeaturePointsWithAMissingAngleAreNeverEqual) {
    const FeaturePoint whole(1, 3, {0.5, 0.5}, 0.25, -0.25);
    // This constructor copies a point and replaces only its two angles. Angles have a tolerance as
    // well: 5e-6 off is equal, 2e-5 is not.
    EXPECT_EQ(whole, FeaturePoint(whole, 0.25 + 5e-6, -0.25));
    EXPECT_NE(whole, FeaturePoint(whole, 0.25 + 2e-5, -0.25));
    const FeaturePoint first(1, 0, {0.5, 0.5}, nan, 0.25);
    const FeaturePoint copy = first;
    EXPECT_NE(first, copy) << "bit-identical, but NaN never compares equal";
    // The text begins with the index 0, not the stroke number 1, which is left out. A missing
    // angle is written as NaN.
    EXPECT_EQ(first.ToString(), "0,0.5,0.5,NaN,0.25");
}

TEST(RecogniserGeometry, DistanceToLine) {
    using CGPointExtensionMethods::distanceToLine;
    EXPECT_NEAR(distanceToLine({0.5, 0.7}, {0, 0.5}, {1, 0.5}), 0.2, 1e-12);
    EXPECT_NEAR(distanceToLine({2.0, 1.0}, {0, 0}, {1, 0}), 1.0, 1e-12) << "the line, not the segment";
    // Ends closer than the epsilon: the plain distance to the first.
    EXPECT_NEAR(distanceToLine({0.3, 0.4}, {0, 0}, {0, 1e-6}), 0.5, 1e-12);
    // For a point on the line but away from a, rounding may give NaN instead of 0, and both are
    // accepted. A caller must not rely on getting 0 here.
    const double onLine = distanceToLine({0.25, 0.5}, {0, 0.5}, {1, 0.5});
    EXPECT_TRUE(onLine == 0.0 || std::isnan(onLine));
    EXPECT_TRUE(std::isnan(distanceToLine({0, 0}, {0, 0}, {1, 0}))) << "p on a";
}

TEST(RecogniserGeometry, SmallHelpers) {
    using namespace CGPointExtensionMethods;
    // Subtracts the offsets, then scales: (0.5 - 0.25) * 2 and (0.75 - 0.5) * 2 are both 0.5.
    EXPECT_EQ(normalize({0.5, 0.75}, 0.25, 0.5, 2.0), CGPoint(0.5, 0.5));
    EXPECT_DOUBLE_EQ(angleTo({0, 0}, {0, -1}), -pi / 2);
    // The first argument is the middle point, followed by the one before and the one after: (0, 0)
    // to (1, 0) runs at 0 and (1, 0) to (1, 1) at pi/2.
    EXPECT_DOUBLE_EQ(angleBetween({1, 0}, {0, 0}, {1, 1}), pi / 4) << "mean of 0 in and pi/2 out";
    // The last two arguments are the parts of a ratio, not a fraction: 1 to 3 lands a quarter of
    // the way along.
    EXPECT_EQ(lerp({0, 0}, {1, 1}, 1.0, 3.0), CGPoint(0.25, 0.25));
    // The remainder takes the sign of the dividend: -7 is -2 * 3 - 1.
    EXPECT_DOUBLE_EQ(CGFloatExtensionMethods::truncatingRemainder(-7.0, 3.0), -1.0);
}

TEST(RecogniserGeometry, AngleRanges) {
    using FloatingPoint::isAngleBetween;
    struct Case {
        double angle, from, to;
        bool expected;
    };
    // Equal bounds stand for the full turn, so 0..0 takes the negative angles and 7pi/4 alike, but
    // still refuses NaN. Negative angles are first moved up by a turn, which is why -pi/2 falls
    // outside 0..3pi/4.
    const Case cases[] = {
        {-2 * pi, 0, 0, true},       {-pi, 0, 0, true},      {0, 0, 0, true},          {7 * pi / 4, 0, 0, true},
        {-pi / 2, pi / 2, 3 * pi / 2, true},                  // -pi/2 maps to 3pi/2
        {pi / 4, 0, 3 * pi / 4, true},  {-pi / 2, 0, 3 * pi / 4, false},
        {pi, 3 * pi / 2, pi / 2, false},                      // no wrap-around
        {nan, 0, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isAngleBetween(c.angle, c.from, c.to), c.expected) << c.angle << " in " << c.from << ".." << c.to;
}

TEST(RecogniserPatternFile, FeaturePointsSurviveTheFileWithTheirMissingAngles) {
    // One point for each pattern of missing angles met in a stroke: its start, its end, and a
    // point with neither.
    const FeaturePoint points[] = {{0, 0, {0.1, 0.2}, nan, 0.5}, {0, 4, {0.3, 0.4}, 0.5, nan}, {1, 0, {0.9, 0.9}, nan, nan}};
    const JsonFeaturePoints back = JsonFeaturePoints::FromJson(JsonFeaturePoints(points).ToJson(), "test");
    const std::vector<FeaturePoint> read = back.ToFeaturePoints();
    ASSERT_EQ(read.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(read[k].touchIndex, points[k].touchIndex);
        EXPECT_EQ(read[k].index, points[k].index);
        EXPECT_EQ(read[k].point, points[k].point);
        // Whole points can't be compared here, since a missing angle makes even a perfect copy
        // unequal. The fields are checked one by one instead.
        EXPECT_EQ(std::isnan(read[k].angleFrom), std::isnan(points[k].angleFrom));
        EXPECT_EQ(std::isnan(read[k].angleTo), std::isnan(points[k].angleTo));
    }
    EXPECT_DOUBLE_EQ(read[0].angleTo, 0.5);
    EXPECT_FALSE(back.box) << "no box was written";
    JsonFeaturePoints boxed(points);
    boxed.box = std::array<double, 4>{0.2, 0.1, 0.6, 0.5};
    // The box is compared exactly, so the numbers must be written with enough digits to read back
    // as the same doubles.
    EXPECT_EQ(JsonFeaturePoints::FromJson(boxed.ToJson(), "test").box, boxed.box);
}

TEST(RecogniserPatternFile, ReadsWhatAProducerMayWriteForAMissingAngleAndRejectsTheRest) {
    // The sample holds three spellings of a missing angle: the string "NaN", an absent key and
    // null.
    const auto one = JsonFeaturePoints::FromJson(R"({"a":[{"f":0,"a":0,"b":0.5,"c":0.5,"d":"NaN"},{"f":0,"a":2,"b":1,"c":1,"d":1.5,"e":null}]})", "t");
    ASSERT_EQ(one.a.size(), 2u);
    EXPECT_TRUE(std::isnan(one.a[0].d));
    EXPECT_TRUE(std::isnan(one.a[0].e)) << "a missing key";
    EXPECT_DOUBLE_EQ(one.a[1].d, 1.5);
    // The bad texts cover a wrong root, a list that is an object, a box with three entries or a
    // string in it, and a coordinate or angle that is text. The value 4294967296 is 2 to the 32nd:
    // cut down to 32 bits it would quietly become 0, so it must be refused instead. Syntax errors
    // have to surface as the same exception type.
    for (const char* bad : {"[]", "{\"a\":{}}", "{\"a\":[],\"box\":[0,0,1]}", "{\"a\":[],\"box\":[0,0,1,\"x\"]}", "{\"a\":[{\"f\":0,\"a\":0,\"b\":\"x\",\"c\":0}]}", "{\"a\":[{\"f\":0,\"a\":0,\"b\":0,\"c\":0,\"d\":\"up\"}]}", "not json",
                            "{\"a\":[{\"f\":4294967296,\"a\":0,\"b\":0,\"c\":0}]}"})
        EXPECT_THROW(JsonFeaturePoints::FromJson(bad, "t"), Platform::FormatException) << bad;
}

}  // namespace

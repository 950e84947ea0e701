/*
 * Tests the stages that turn raw strokes into a normalised sequence of feature points. Linear
 * normalising fits a drawing into the unit square, gap filling evens out sparse samples, feature
 * extraction picks the telling samples of each stroke, and the non-linear normaliser spreads
 * crowded areas by weighing the rows and columns of a small image. Expected values are worked out
 * by hand for simple lines and dots. The settings used are 0.25 and 0.05 for the extraction, 0.05
 * for the gaps and a 32-cell image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "Base/Scripts/MyProject.MojiDevTool/Jobs/NonLinearNormalizerJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataFillGapsJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataLinearNormalizeJob.h"
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataMakeFeaturePointsArrayJob.h"

namespace {

using namespace MyProject::MojiDevTool;

// n samples of one stroke evenly from a to b.
std::vector<StrokePoint> Line(int stroke, CGPoint a, CGPoint b, int n, int firstFrame = 0) {
    // n must be at least 2, because the step divides by n - 1. Equal ends are fine and give n
    // samples on one spot.
    std::vector<StrokePoint> points;
    for (int k = 0; k < n; ++k) points.emplace_back(stroke, firstFrame + k, a + (b - a) * (static_cast<double>(k) / (n - 1)));
    return points;
}

std::vector<int> Indexes(const std::vector<FeaturePoint>& points) {
    std::vector<int> out;
    for (const FeaturePoint& p : points) out.push_back(p.index);
    return out;
}

TEST(LinearNormalize, TheLongerSideSpansTheUnitAndTheShorterIsCentred) {
    // The bar is 0.6 wide with no height, so x from 0.2 to 0.8 is stretched to 0..1 and sample k
    // lands on k / 4. The flat side has nothing to stretch and goes to 0.5.
    const auto horizontal = StrokeDataLinearNormalizeJob::Run(Line(0, {0.2, 0.5}, {0.8, 0.5}, 5));
    ASSERT_EQ(horizontal.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(horizontal[k].point.x, k / 4.0, 1e-12);
        EXPECT_NEAR(horizontal[k].point.y, 0.5, 1e-12);
        EXPECT_EQ(horizontal[k].frame, static_cast<int>(k));
    }
    // The lone stroke is number 2, and the number must survive: later stages separate strokes by
    // it.
    const auto vertical = StrokeDataLinearNormalizeJob::Run(Line(2, {0.3, 0.1}, {0.3, 0.6}, 3));
    EXPECT_NEAR(vertical[0].point.x, 0.5, 1e-12);
    EXPECT_NEAR(vertical[0].point.y, 0.0, 1e-12);
    EXPECT_NEAR(vertical[2].point.y, 1.0, 1e-12);
    EXPECT_EQ(vertical[1].touchIndex, 2);
}

// A dot has no size to scale: it lands on the centre, and every later stage stays finite and inside
// its image (a zero extent once gave NaN points that wrote far outside the normaliser's buffer).
TEST(LinearNormalize, ADotLandsOnTheCentreAndTheLaterStagesStayFinite) {
    struct Case {
        const char* name;
        std::vector<StrokePoint> drawing;
    };
    std::vector<StrokePoint> hundred;
    for (int k = 0; k < 100; ++k) hundred.emplace_back(0, k, CGPoint(0.7, 0.2));
    // The first stroke is itself two samples on one spot, so the whole drawing has no extent
    // although it holds two strokes.
    std::vector<StrokePoint> strokeAndDot = Line(0, {0.7, 0.2}, {0.7, 0.2}, 2);
    strokeAndDot.emplace_back(1, 2, CGPoint(0.7, 0.2));
    const Case cases[] = {
        {"one point", {StrokePoint(0, 0, CGPoint(0.1, 0.9))}},
        {"two identical points", Line(0, {0.4, 0.4}, {0.4, 0.4}, 2)},
        {"a hundred identical points", hundred},
        {"two strokes on one spot", strokeAndDot},
    };
    for (const Case& c : cases) {
        const auto normalized = StrokeDataLinearNormalizeJob::Run(c.drawing);
        ASSERT_EQ(normalized.size(), c.drawing.size()) << c.name;
        for (const StrokePoint& p : normalized) {
            // Exact equality is meant: with no extent the point is to be the centre itself, not
            // the outcome of a division.
            EXPECT_EQ(p.point.x, 0.5) << c.name;
            EXPECT_EQ(p.point.y, 0.5) << c.name;
        }
        // The output of each stage feeds the next, as a fault in the first would show up only
        // further down the line.
        const auto features = StrokeDataMakeFeaturePointsArrayJob::Run(normalized, 0.25, 0.05);
        ASSERT_FALSE(features.empty()) << c.name;
        for (const FeaturePoint& p : NonLinearNormalizerJob::Run(features, 32)) {
            EXPECT_TRUE(std::isfinite(p.point.x) && std::isfinite(p.point.y)) << c.name;
            EXPECT_TRUE(p.point.x >= 0 && p.point.x <= 1 && p.point.y >= 0 && p.point.y <= 1) << c.name;
        }
    }
}

TEST(NonLinearNormalizer, PointsOffTheSquareOrNotANumberStayInsideTheImage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<FeaturePoint> wild;
    // Takes in both directions off the square, NaN on each axis, and values so large that turning
    // them into a cell number before limiting them would overflow an int.
    for (CGPoint p : {CGPoint(-3, 0.5), CGPoint(0.5, 7), CGPoint(nan, 0.2), CGPoint(0.3, nan), CGPoint(1e300, -1e300)})
        wild.emplace_back(0, static_cast<int>(wild.size()), p, 0.0, 0.0);
    const auto out = NonLinearNormalizerJob::Run(wild, 32);
    ASSERT_EQ(out.size(), wild.size());
    // NaN fails each of these comparisons, so this also proves that the results are numbers.
    for (const FeaturePoint& p : out) EXPECT_TRUE(p.point.x >= 0 && p.point.x <= 1 && p.point.y >= 0 && p.point.y <= 1);
}

TEST(FeaturePoints, ShortStrokesKeepTheirEndsAndLongerOnesAlwaysSplitOnce) {
    // Five samples with ends 0.2 apart: only the ends, however the middle bends.
    std::vector<StrokePoint> five = {{0, 0, {0.4, 0.5}}, {0, 1, {0.45, 0.6}}, {0, 2, {0.5, 0.7}}, {0, 3, {0.55, 0.6}}, {0, 4, {0.6, 0.5}}};
    EXPECT_EQ(Indexes(StrokeDataMakeFeaturePointsArrayJob::Run(five, 0.25, 0.05)), (std::vector<int>{0, 4}));
    // Six nearly straight samples: the farthest interior one is added although it hardly deviates.
    std::vector<StrokePoint> six = {{0, 0, {0.4, 0.5}}, {0, 1, {0.44, 0.5}}, {0, 2, {0.48, 0.5}}, {0, 3, {0.52, 0.501}}, {0, 4, {0.56, 0.5}}, {0, 5, {0.6, 0.5}}};
    EXPECT_EQ(Indexes(StrokeDataMakeFeaturePointsArrayJob::Run(six, 0.25, 0.05)), (std::vector<int>{0, 3, 5}));
}

TEST(FillGaps, AGapLongerThanTheSpacingGetsEvenSamplesAndStrokesStayApart) {
    struct Case {
        const char* name;
        std::vector<StrokePoint> points;
        std::vector<CGPoint> filled;
    };
    const Case cases[] = {
        {"two samples 0.2 apart", Line(0, {0, 0.5}, {0.2, 0.5}, 2), {{0, 0.5}, {0.05, 0.5}, {0.1, 0.5}, {0.15, 0.5}, {0.2, 0.5}}},
        {"a gap just over the spacing is halved", Line(0, {0, 0}, {0, 0.06}, 2), {{0, 0}, {0, 0.03}, {0, 0.06}}},
        {"dense enough already", Line(0, {0, 0}, {0.1, 0}, 3), {{0, 0}, {0.05, 0}, {0.1, 0}}},
        {"the jump to the next stroke is no gap", [] {
             auto two = Line(0, {0, 0}, {0, 0.04}, 2);
             for (const StrokePoint& p : Line(1, {1, 1}, {1, 0.96}, 2)) two.push_back(p);
             return two;
         }(),
         {{0, 0}, {0, 0.04}, {1, 1}, {1, 0.96}}},
    };
    for (const Case& c : cases) {
        const auto filled = StrokeDataFillGapsJob::Run(c.points, 0.05);
        ASSERT_EQ(filled.size(), c.filled.size()) << c.name;
        for (size_t k = 0; k < filled.size(); ++k) {
            EXPECT_NEAR(filled[k].point.x, c.filled[k].x, 1e-12) << c.name << " " << k;
            EXPECT_NEAR(filled[k].point.y, c.filled[k].y, 1e-12) << c.name << " " << k;
        }
        // Added samples belong to the stroke they fill, and the last sample keeps its stroke
        // number.
        EXPECT_EQ(filled.back().touchIndex, c.points.back().touchIndex) << c.name;
    }
    // A stroke caught in two samples offers the feature points a slowly drawn one gives.
    EXPECT_EQ(StrokeDataMakeFeaturePointsArrayJob::Run(StrokeDataFillGapsJob::Run(Line(0, {0, 0.5}, {1, 0.5}, 2), 0.05), 0.25, 0.05).size(),
              StrokeDataMakeFeaturePointsArrayJob::Run(Line(0, {0, 0.5}, {1, 0.5}, 17), 0.25, 0.05).size());
}

TEST(FeaturePoints, AStraightLongStrokeIsHalvedWhileItsChordsAreLongerThanDistance1) {
    // 0 to 1 in 17 samples: split at 8 (0.5 long halves), then 4 and 12 (0.25 halves stop: not longer than 0.25).
    const auto points = StrokeDataMakeFeaturePointsArrayJob::Run(Line(0, {0, 0.5}, {1, 0.5}, 17), 0.25, 0.05);
    EXPECT_EQ(Indexes(points), (std::vector<int>{0, 4, 8, 12, 16}));
}

TEST(FeaturePoints, AnglesRunAlongEachStrokeAndAreMissingOnlyAtItsEnds) {
    // The first stroke runs right at angle 0 and the second straight down at -pi/2, so an angle
    // taken across the jump between them would stand out.
    std::vector<StrokePoint> drawing = Line(0, {0, 0}, {1, 0}, 9);
    const auto down = Line(1, {1, 1}, {1, 0.1}, 9);
    drawing.insert(drawing.end(), down.begin(), down.end());
    const auto points = StrokeDataMakeFeaturePointsArrayJob::Run(drawing, 0.25, 0.05);
    ASSERT_GE(points.size(), 4u);
    for (size_t k = 0; k < points.size(); ++k) {
        // A point is the first or last of its stroke when its neighbour is absent or has another
        // stroke number. angleFrom must be missing exactly at the first and angleTo exactly at the
        // last.
        const bool first = k == 0 || points[k - 1].touchIndex != points[k].touchIndex;
        const bool last = k + 1 == points.size() || points[k + 1].touchIndex != points[k].touchIndex;
        EXPECT_EQ(std::isnan(points[k].angleFrom), first) << k;
        EXPECT_EQ(std::isnan(points[k].angleTo), last) << k;
        if (!last) {
            EXPECT_NEAR(points[k].angleTo, points[k].touchIndex == 0 ? 0.0 : -std::numbers::pi / 2, 1e-9) << k;
        }
    }
    EXPECT_EQ(points.back().touchIndex, 1);
}

TEST(FeaturePoints, RepeatedTouchesOnAnEndAreNeverChosenAndOneSampleGivesTwoPoints) {
    // The interior samples sit on the ends; the only other candidate is the bend.
    std::vector<StrokePoint> stroke = {{0, 0, {0, 0}}, {0, 1, {0, 0}}, {0, 2, {0.5, 0.9}}, {0, 3, {1, 0}}, {0, 4, {1, 0}}, {0, 5, {1, 0}}};
    EXPECT_EQ(Indexes(StrokeDataMakeFeaturePointsArrayJob::Run(stroke, 0.25, 0.05)), (std::vector<int>{0, 2, 5}));
    std::vector<StrokePoint> dot = {{0, 0, {0.5, 0.5}}};
    // The single sample serves as both start and end, so even a dot has two feature points, both
    // with index 0. The normaliser tests below build their dots the same way.
    const auto two = StrokeDataMakeFeaturePointsArrayJob::Run(dot, 0.25, 0.05);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].index, 0);
    EXPECT_EQ(two[1].index, 0);
}

// Strokes are numbered 0 and 2 here. The missing 1 is skipped and stroke 2 keeps its number. The
// non-linear normaliser behaves differently: it stops at such a gap.
TEST(FeaturePoints, AGapInTheStrokeNumbersContributesNothing) {
    std::vector<StrokePoint> drawing = Line(0, {0, 0}, {0.1, 0}, 2);
    const auto third = Line(2, {0, 1}, {0.1, 1}, 2);
    drawing.insert(drawing.end(), third.begin(), third.end());
    const auto points = StrokeDataMakeFeaturePointsArrayJob::Run(drawing, 0.25, 0.05);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2].touchIndex, 2);
}

// The two angles differ so that a test can see whether they were kept and not swapped.
FeaturePoint At(int stroke, int index, double x, double y) { return FeaturePoint(stroke, index, {x, y}, 0.5, -0.5); }

TEST(NonLinearNormalizer, OneHorizontalBarGivesItsRowTwiceTheWeight) {
    // A height of 0.5 is 16 of the 32 cells, so the bar lies in row 16 and that row alone gains
    // weight.
    const FeaturePoint bar[] = {At(0, 0, 0, 0.5), At(0, 1, 1, 0.5)};
    const auto out = NonLinearNormalizerJob::Run(bar, 32);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0].point.x, 0.0, 1e-12);
    EXPECT_NEAR(out[1].point.x, 1.0, 1e-12) << "every column has one run: x is unchanged";
    // Rows 0..15 weigh 1, row 16 weighs 2: CH[16] = 16 of TH = 33.
    EXPECT_NEAR(out[0].point.y, 16.0 / 33.0, 1e-12);
    EXPECT_DOUBLE_EQ(out[0].angleFrom, 0.5) << "angles are kept";
    EXPECT_DOUBLE_EQ(out[1].angleTo, -0.5);
    // A dot in row 17 weighs that row too (TH = 34): fy climbs two steps across row 16.
    const FeaturePoint probe[] = {At(0, 0, 0, 0.5), At(0, 1, 1, 0.5), At(1, 0, 0.5, 17.0 / 32), At(1, 1, 0.5, 17.0 / 32)};
    const auto moved = NonLinearNormalizerJob::Run(probe, 32);
    // Before row 17 come sixteen rows of weight 1 and row 16 with weight 2, so the dot is at 18/34
    // and the bar at 16/34. With even weights they would be only 1/32 apart.
    EXPECT_NEAR(moved[2].point.y - moved[0].point.y, 2.0 / 34.0, 1e-12);
}

TEST(NonLinearNormalizer, TwoCloseStrokesOnTheLeftMoveApart) {
    // The strokes fall in columns 3 and 6 (3.2 and 6.4 cells), which weigh 2 while the other 30
    // weigh 1. From the start of column 3 to the start of column 6 is then 4/34, about 0.118,
    // against 3/32, about 0.094, before.
    const FeaturePoint strokes[] = {At(0, 0, 0.1, 0), At(0, 1, 0.1, 1), At(1, 0, 0.2, 0), At(1, 1, 0.2, 1)};
    const auto out = NonLinearNormalizerJob::Run(strokes, 32);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_GT(out[2].point.x - out[0].point.x, 0.1);
    EXPECT_NEAR(out[0].point.x, out[1].point.x, 1e-12);
}

TEST(NonLinearNormalizer, CellsRoundHalvesToEvenAndTheLastCellTakesTheEdge) {
    // Stroke 0 sits at 2.5 cells, stroke 1 (a dot at exactly 3 cells) is the probe. Rounded to even,
    // stroke 0 sets column 2: TV = 34 and fx(3/32) = CV[3] / TV = (1 + 1 + 2) / 34. Rounded up it
    // would share column 3 and give 3/33.
    const FeaturePoint half[] = {At(0, 0, 2.5 / 32, 0.5), At(0, 1, 2.5 / 32, 0.5), At(1, 0, 3.0 / 32, 0.9), At(1, 1, 3.0 / 32, 0.9)};
    // Result 2 is the first point of the probe, as each stroke has two points. The expected 4/34
    // is about 0.118 and the rounded-up 3/33 about 0.091, so the two rules can't be confused.
    EXPECT_NEAR(NonLinearNormalizerJob::Run(half, 32)[2].point.x, 4.0 / 34.0, 1e-12);
    // 31.6 cells and 31 cells both land in column 31: TV = 33, fx(31/32) = 31/33, fx(1) = 1.
    const FeaturePoint edge[] = {At(0, 0, 31.6 / 32, 0), At(0, 1, 31.6 / 32, 0), At(1, 0, 31.0 / 32, 0), At(1, 1, 1, 0)};
    const auto out = NonLinearNormalizerJob::Run(edge, 32);
    EXPECT_NEAR(out[2].point.x, 31.0 / 33.0, 1e-12);
    EXPECT_NEAR(out[3].point.x, 1.0, 1e-12);
    EXPECT_NEAR(out[0].point.y, 0.0, 1e-12);
}

TEST(NonLinearNormalizer, SegmentsBetweenFeaturePointsAreDrawn) {
    // Only the two ends are feature points; drawn in between, every row has one run and y keeps its place.
    const FeaturePoint bar[] = {At(0, 0, 0.5, 0), At(0, 1, 0.5, 1), At(1, 0, 0.5, 0.25), At(1, 1, 0.5, 0.25)};
    EXPECT_NEAR(NonLinearNormalizerJob::Run(bar, 32)[2].point.y, 0.25, 1e-12);
}

TEST(NonLinearNormalizer, AGapInTheStrokeNumbersEndsTheResult) {
    // Strokes 0 and 2 without a 1: just the two points of stroke 0 come back. Drawings must
    // therefore be numbered without gaps, or their later strokes drop out of the match.
    const FeaturePoint strokes[] = {At(0, 0, 0, 0), At(0, 1, 1, 1), At(2, 0, 0, 1), At(2, 1, 1, 0)};
    EXPECT_EQ(NonLinearNormalizerJob::Run(strokes, 32).size(), 2u);
}

}  // namespace

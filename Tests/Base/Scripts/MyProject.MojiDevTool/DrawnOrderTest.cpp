// The right writing put in a drawing's stroke order: which reference stroke each drawn stroke took,
// and in which direction.
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/DrawnOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace MyProject::MojiDevTool;

// A straight stroke of five points from (x0, y0) to (x1, y1).
std::vector<FeaturePoint> Line(int stroke, double x0, double y0, double x1, double y1) {
    std::vector<FeaturePoint> points;
    for (int k = 0; k <= 4; ++k)
        points.emplace_back(stroke, k * 3, CGPoint(x0 + (x1 - x0) * k / 4, y0 + (y1 - y0) * k / 4), FeaturePoint::kNoAngle, FeaturePoint::kNoAngle);
    return points;
}

// A circle of nine points from its top, clockwise or the other way round.
std::vector<FeaturePoint> Loop(int stroke, bool clockwise) {
    std::vector<FeaturePoint> points;
    for (int k = 0; k <= 8; ++k) {
        const double angle = std::numbers::pi / 2 + (clockwise ? -1 : 1) * 2 * std::numbers::pi * k / 8;
        points.emplace_back(stroke, k, CGPoint(0.5 + 0.4 * std::cos(angle), 0.5 + 0.4 * std::sin(angle)), FeaturePoint::kNoAngle, FeaturePoint::kNoAngle);
    }
    return points;
}

std::vector<FeaturePoint> Join(std::initializer_list<std::vector<FeaturePoint>> strokes) {
    std::vector<FeaturePoint> all;
    for (const auto& s : strokes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

TEST(DrawnOrder, TheCheapestAssignmentOfASquareTable) {
    struct Case {
        std::vector<double> costs;
        std::vector<int> assignment;
    };
    const Case cases[] = {
        {{1}, {0}},
        {{0, 5, 5, 0}, {0, 1}},
        {{5, 0, 0, 5}, {1, 0}},
        // The greedy first pick (row 0 to column 0) is not the cheapest whole.
        {{1, 2, 9, 2, 9, 9, 9, 9, 1}, {1, 0, 2}},
        {{4, 1, 3, 2, 0, 5, 3, 2, 2}, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.assignment.size());
        EXPECT_EQ(DrawnOrder::CheapestAssignment(c.costs, n), c.assignment) << n;
    }
}

TEST(DrawnOrder, TheReferenceTakesTheDrawnOrderAndDirections) {
    // A cross: the bar first, then the post.
    const std::vector<FeaturePoint> bar = Line(0, 0.1, 0.5, 0.9, 0.5), post = Line(1, 0.5, 0.9, 0.5, 0.1);
    const std::vector<FeaturePoint> reference = Join({bar, post});

    EXPECT_FALSE(DrawnOrder::Reorder(reference, reference)) << "the right order needs no pattern";
    EXPECT_FALSE(DrawnOrder::Reorder(Join({bar}), reference)) << "another stroke count";
    EXPECT_FALSE(DrawnOrder::Reorder({}, reference));

    struct Case {
        const char* name;
        std::vector<FeaturePoint> drawing;
        // Where each reordered stroke starts.
        std::vector<CGPoint> starts;
    };
    const Case cases[] = {
        {"the post first", Join({Line(0, 0.5, 0.88, 0.5, 0.12), Line(1, 0.12, 0.5, 0.88, 0.5)}), {{0.5, 0.9}, {0.1, 0.5}}},
        {"the bar from its end", Join({Line(0, 0.9, 0.5, 0.1, 0.5), Line(1, 0.5, 0.9, 0.5, 0.1)}), {{0.9, 0.5}, {0.5, 0.9}}},
        {"both swapped and backwards", Join({Line(0, 0.5, 0.1, 0.5, 0.9), Line(1, 0.9, 0.5, 0.1, 0.5)}), {{0.5, 0.1}, {0.9, 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reordered = DrawnOrder::Reorder(c.drawing, reference);
        ASSERT_TRUE(reordered);
        ASSERT_EQ(reordered->size(), reference.size());
        EXPECT_EQ(reordered->front().touchIndex, 0);
        EXPECT_EQ(reordered->back().touchIndex, 1);
        EXPECT_EQ((*reordered)[0].point, c.starts[0]);
        EXPECT_EQ((*reordered)[5].point, c.starts[1]);
        EXPECT_EQ((*reordered)[0].index, 0) << "a stroke's samples count from its start";
        EXPECT_EQ((*reordered)[5].index, 0);
    }
}

// A closed loop starts and ends in one place: only its way round tells its direction.
TEST(DrawnOrder, ALoopDrawnTheOtherWayRoundIsBackwards) {
    const std::vector<FeaturePoint> clockwise = Loop(0, true);
    EXPECT_FALSE(DrawnOrder::Reorder(clockwise, clockwise));
    const auto reordered = DrawnOrder::Reorder(Loop(0, false), clockwise);
    ASSERT_TRUE(reordered);
    EXPECT_NEAR((*reordered)[2].point.x, 0.1, 1e-9) << "the reference goes round the other way";
}

}  // namespace

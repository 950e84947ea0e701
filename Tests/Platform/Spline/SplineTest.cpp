/*
 * Pins down the spline's geometry: lengths, evaluation by a fraction of length, tangents, nearest
 * points, editing and index errors. Most shapes are straight pieces built by Polyline, so expected
 * values are simple sums of leg lengths, and a quarter circle covers curves whose speed varies.
 * Two parameters appear and must not be mixed: t is a fraction of the length of the whole spline,
 * while u is the raw parameter of one curve.
 */
#include <cmath>
#include <vector>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Spline/Spline.h"

using namespace Platform;

namespace {

::testing::AssertionResult Near(const glm::vec3& got, const glm::vec3& expected, float tolerance = 1e-3f) {
    // Compares by distance, inclusive of the tolerance, and prints both points because a failed
    // boolean check would show neither.
    if (glm::distance(got, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") is not (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

// Straight pieces: knots without handles.
Spline Polyline(std::vector<glm::vec3> points, bool closed = false) {
    Spline s;
    for (const auto& p : points) s.Add(BezierKnot(p));
    s.SetClosed(closed);
    return s;
}

}  // namespace

TEST(Spline, LengthOfStraightAndCurvedShapes) {
    // A quarter circle of radius 1 from cubic handles of length 0.5523 (the usual circle fit).
    const float h = 0.5522847f;
    Spline arc;
    // Handles are offsets from their knot, not positions, so the control point here is (1, h) and
    // the one below is (h, 1).
    arc.Add(BezierKnot({1, 0, 0}, {}, {0, h, 0}));
    arc.Add(BezierKnot({0, 1, 0}, {h, 0, 0}, {}));
    struct Case { const char* name; Spline spline; float length; };
    // Fewer than two knots make no curve and have length 0. The closed and open squares share
    // their knots and differ by the closing side: 8 against 6.
    const Case cases[] = {
        {"empty", Spline{}, 0.0f},
        {"one knot", Polyline({{3, 4, 0}}), 0.0f},
        {"L shape", Polyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}), 7.0f},
        {"closed square", Polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true), 8.0f},
        {"open square", Polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}), 6.0f},
        {"quarter circle", arc, 3.14159265f / 2.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.spline.GetLength(), c.length, 2e-3f) << c.name;
}

TEST(Spline, NormalisedTIsAFractionOfTheLength) {
    // Curves of very different lengths: t = 0.5 must land half way along the whole spline, not at the knot.
    const Spline s = Polyline({{0, 0, 0}, {1, 0, 0}, {1, 9, 0}});
    struct Case { float t; glm::vec3 expected; };
    // The legs are 1 and 9 long, so t = 0.1 is the middle knot and t = 0.5 is 5 along, 4 up the
    // second leg. Values outside 0 to 1 are clamped to the ends.
    for (const Case& c : {Case{0.0f, {0, 0, 0}}, Case{0.1f, {1, 0, 0}}, Case{0.5f, {1, 4, 0}}, Case{1.0f, {1, 9, 0}},
                          Case{-0.5f, {0, 0, 0}}, Case{1.5f, {1, 9, 0}}, Case{0.05f, {0.5f, 0, 0}}}) {
        EXPECT_TRUE(Near(s.EvaluatePosition(c.t), c.expected, 2e-3f)) << "t = " << c.t;
    }
    // Equal steps of t are equal steps along the curve, even on a curve whose parameter speeds up and slows down.
    const float h = 0.5522847f;
    Spline arc;
    arc.Add(BezierKnot({1, 0, 0}, {}, {0, h, 0}));
    arc.Add(BezierKnot({0, 1, 0}, {h, 0, 0}, {}));
    const float step = arc.GetLength() / 10.0f;
    for (int i = 0; i < 10; ++i) {
        const float d = glm::distance(arc.EvaluatePosition(i / 10.0f), arc.EvaluatePosition((i + 1) / 10.0f));
        // This sets a chord against a stretch of arc. For a tenth of the quarter circle they are
        // about 0.1569 and 0.1571, so the difference stays well inside the tolerance.
        EXPECT_NEAR(d, step, 2e-3f) << "step " << i;
    }
}

TEST(Spline, ClosedSplineReturnsToItsFirstKnot) {
    Spline s = Polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true);
    EXPECT_EQ(s.CurveCount(), 4);
    EXPECT_TRUE(Near(s.EvaluatePosition(1.0f), {0, 0, 0}));
    // The perimeter is 8, so 0.875 is 7 along: half way down the side from the last knot (0, 2)
    // back to the first.
    EXPECT_TRUE(Near(s.EvaluatePosition(0.875f), {0, 1, 0})) << "on the closing curve";
    s.SetClosed(false);
    EXPECT_EQ(s.CurveCount(), 3);
    // With the closing side gone, t = 1 must mean the last knot. Lengths kept from the closed
    // shape would put it elsewhere.
    EXPECT_TRUE(Near(s.EvaluatePosition(1.0f), {0, 2, 0})) << "the cached lengths follow the flag";
}

TEST(Spline, TangentFollowsTheDirectionOfTravel) {
    const Spline s = Polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    EXPECT_TRUE(Near(glm::normalize(s.EvaluateTangent(0.25f)), {1, 0, 0}));
    EXPECT_TRUE(Near(glm::normalize(s.EvaluateTangent(0.75f)), {0, 1, 0}));
    // An empty spline gives a zero tangent and does not throw. It is not normalised here, since
    // that would divide by zero.
    EXPECT_TRUE(Near(Spline{}.EvaluateTangent(0.5f), {0, 0, 0}));
}

TEST(Spline, HandlesAreTurnedByTheKnotRotation) {
    // The same curve written with handles along x under a 90-degree turn, and along y without one.
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    Spline turned;
    // The quarter turn about z takes the handle (1, 0, 0) to (0, 1, 0), which is what the plain
    // spline states directly.
    turned.Add(BezierKnot({0, 0, 0}, {}, {1, 0, 0}, quarter));
    turned.Add(BezierKnot({2, 0, 0}));
    Spline plain;
    plain.Add(BezierKnot({0, 0, 0}, {}, {0, 1, 0}));
    plain.Add(BezierKnot({2, 0, 0}));
    for (float t : {0.25f, 0.5f, 0.75f}) EXPECT_TRUE(Near(turned.EvaluatePosition(t), plain.EvaluatePosition(t))) << t;
    // Guards the loop above, which two straight lines would also pass. The curve rises to about
    // 0.375 near its middle.
    EXPECT_GT(plain.EvaluatePosition(0.5f).y, 0.1f) << "the handle bends the curve";
}

TEST(Spline, EditingKnotsChangesTheCurve) {
    Spline s = Polyline({{0, 0, 0}, {2, 0, 0}});
    EXPECT_NEAR(s.GetLength(), 2.0f, 1e-4f);
    s.Insert(1, BezierKnot({1, 1, 0}));
    // The new knot turns the line into two diagonals of length sqrt(2). They are equal, so t = 0.5
    // falls on the knot itself.
    EXPECT_NEAR(s.GetLength(), 2.0f * std::sqrt(2.0f), 1e-3f);
    EXPECT_TRUE(Near(s.EvaluatePosition(0.5f), {1, 1, 0}));
    s.SetKnot(1, BezierKnot({1, 0, 0}));
    EXPECT_NEAR(s.GetLength(), 2.0f, 1e-3f);
    s.RemoveAt(0);
    EXPECT_EQ(s.Count(), 2);
    // Removing knot 0 shifts the others down, and the curve now starts at the former middle knot.
    EXPECT_TRUE(Near(s.EvaluatePosition(0.0f), {1, 0, 0}));
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
    // Evaluating an empty spline gives the origin; Clear leaves it in a usable state.
    EXPECT_TRUE(Near(s.EvaluatePosition(0.3f), {0, 0, 0}));
}

TEST(Spline, IndexErrors) {
    Spline s = Polyline({{0, 0, 0}, {1, 0, 0}});
    EXPECT_THROW(s.GetKnot(2), IndexOutOfRangeException);
    EXPECT_THROW(s.GetKnot(-1), IndexOutOfRangeException);
    EXPECT_THROW(s.SetKnot(2, BezierKnot{}), IndexOutOfRangeException);
    EXPECT_THROW(s.RemoveAt(5), IndexOutOfRangeException);
    // Insert accepts an index equal to the count, which appends, so with two knots 2 is valid and
    // 3 is not.
    EXPECT_THROW(s.Insert(3, BezierKnot{}), ArgumentOutOfRangeException);
    EXPECT_NO_THROW(s.Insert(2, BezierKnot{}));
    // The insert above left three knots and therefore two curves, 0 and 1, so 2 is the first index
    // out of range.
    EXPECT_THROW(s.GetCurve(2), ArgumentOutOfRangeException);
    EXPECT_THROW(Spline{}.GetNearestPoint({0, 0, 0}), ArgumentOutOfRangeException);
}

TEST(Spline, NearestPointAndItsT) {
    const Spline s = Polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    struct Case { glm::vec3 query; glm::vec3 nearest; float t; float distance; };
    // The path is 8 long, so (1, 0) has t = 1/8 and (4, 3) has t = 7/8. Queries beyond either end
    // give that end's knot with t of 0 or 1, and a point on the path gives distance 0.
    const Case cases[] = {
        {{1, 1, 0}, {1, 0, 0}, 0.125f, 1.0f},
        {{5, 3, 0}, {4, 3, 0}, 0.875f, 1.0f},
        {{-2, 0, 0}, {0, 0, 0}, 0.0f, 2.0f},
        {{4, 6, 0}, {4, 4, 0}, 1.0f, 2.0f},
        {{2, 0, 0}, {2, 0, 0}, 0.25f, 0.0f},
    };
    for (const Case& c : cases) {
        const SplineNearest n = s.GetNearestPoint(c.query);
        EXPECT_TRUE(Near(n.position, c.nearest, 2e-3f)) << c.query.x << "," << c.query.y;
        EXPECT_NEAR(n.t, c.t, 1e-3f) << c.query.x << "," << c.query.y;
        EXPECT_NEAR(n.distance, c.distance, 2e-3f) << c.query.x << "," << c.query.y;
        // Ties the two directions together: evaluating at the returned t must give the returned
        // position, within the error of both steps.
        EXPECT_TRUE(Near(s.EvaluatePosition(n.t), n.position, 3e-3f)) << "t leads back to the point";
    }
}

TEST(Spline, CoincidentKnotsStillEvaluateToThem) {
    // All the knots share a point, so the total length is 0 and t cannot be turned into a distance
    // by dividing. The result must still be the point and not NaN.
    const Spline s = Polyline({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(s.GetLength(), 0.0f);
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_TRUE(Near(s.EvaluatePosition(t), {1, 1, 0})) << t;
}

TEST(Spline, TransformedCopyIsTheSameCurveInTheOtherSpace) {
    Spline s;
    s.Add(BezierKnot({0, 0, 0}, {}, {0, 1, 0}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1))));
    s.Add(BezierKnot({2, 0, 0}, {-1, 0, 0}, {}));
    glm::mat4 m(1.0f);
    m[0][0] = 2.0f;  // scale x by 2
    // glm matrices are stored by column, so m[3] is the translation.
    m[3] = glm::vec4(5, -1, 0, 1);
    const Spline w = s.Transformed(m);
    for (float u : {0.0f, 0.3f, 0.7f, 1.0f}) {
        // Compared by the curve's own parameter u, which an affine map leaves alone. Comparing by
        // t would fail, because the uneven scale changes how length is spread along the curve.
        const glm::vec3 local = s.GetCurve(0).Position(u);
        EXPECT_TRUE(Near(w.GetCurve(0).Position(u), glm::vec3(m * glm::vec4(local, 1.0f)))) << u;
    }
}

/*
 * Pins down how SplineGroup turns strokes into points and answers queries about them, and how
 * MultiSplineGroup joins several groups. Figures come from MakeGroup, and Rebuild with a segment
 * length has to run before the point lists are read. Positions run through all strokes as one
 * sequence from 0, stroke indices also start at 0, but steps start at 1. No frames are stepped,
 * since Rebuild does its work within the call.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SplineGroup/SplineGroup/MultiSplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"

using SplineFigureTest::MakeGroup;

namespace {

class SplineGroupTest : public ::testing::Test {
protected:
    // As a base class member it is running before the constructor of TwoStrokeGroupTest creates
    // its nodes.
    Platform::Engine engine;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

TEST_F(SplineGroupTest, SamplingRoundsTheCountUpAndKeepsBothEnds) {
    struct Case { float length; int points; };
    // The segment count is length / 0.1 rounded up, and there is one more point than segments:
    // 1.05 gives 10.5, so 11 segments and 12 points about 0.095 apart. Even 0.03, shorter than one
    // segment, keeps its two ends.
    for (const Case c : {Case{1.05f, 12}, Case{0.95f, 11}, Case{0.03f, 2}}) {
        auto* group = MakeGroup({{{0, 0, 0}, {c.length, 0, 0}}});
        group->Rebuild(0.1f);
        ASSERT_EQ(group->PointsList().size(), 1u);
        const auto& points = group->PointsList()[0];
        ASSERT_EQ(static_cast<int>(points.size()), c.points) << c.length;
        ExpectNear(points.front(), {0, 0, 0}, "start");
        ExpectNear(points.back(), {c.length, 0, 0}, "end");
        EXPECT_LE(points[1].x - points[0].x, 0.1f + 1e-5f) << "spacing never exceeds the segment length";
        Platform::DestroyImmediate(group->GetNode());
    }
}

TEST_F(SplineGroupTest, PointsAreInTheGroupFrameTimesItsOwnScale) {
    Platform::Node* parent = Platform::Node::Create("Renderer");
    parent->SetLocalPosition({10, 5, 0});
    auto* group = MakeGroup({{{0, 0, 0}, {1, 0, 0}}}, parent);
    // The stroke's node is moved inside the group: that offset counts, the group's own does not.
    group->GetNode()->GetChild(0)->SetLocalPosition({0, 1, 0});
    // Neither this offset nor the parent's (10, 5) may show up in the points. Only the stroke's
    // own (0, 1) and the scale do: (1, 0) becomes (1, 1) and then (2, 2).
    group->GetNode()->SetLocalPosition({3, 3, 0});
    group->GetNode()->SetLocalScale({2, 2, 1});
    // World length 2 / 0.6 is 3.3, so 4 segments and 5 points; the unscaled length 1 would give
    // only 3 points.
    group->Rebuild(0.6f);
    const auto& points = group->PointsList()[0];
    ASSERT_EQ(points.size(), 5u) << "the count follows the stroke's world length, 2";
    ExpectNear(points.front(), {0, 2, 0}, "first point: (0, 1) local, times the scale");
    ExpectNear(points.back(), {2, 2, 0}, "last point");
}

// Two strokes of 3 and 4 points: positions 0-2 and 3-6.
class TwoStrokeGroupTest : public SplineGroupTest {
protected:
    TwoStrokeGroupTest() {
        // Lengths 0.15 and 0.25 give 2 and 3 segments. Neither is a multiple of 0.1, so float
        // error cannot tip the rounding.
        group = MakeGroup({{{0, 0, 0}, {0.15f, 0, 0}}, {{1, 1, 0}, {1, 1.25f, 0}}});
        group->Rebuild(0.1f);
    }
    SplineGroup::SplineGroup* group = nullptr;
};

TEST_F(TwoStrokeGroupTest, PositionQueriesWalkTheStrokesInOrder) {
    ASSERT_EQ(group->PointsList()[0].size(), 3u);
    ASSERT_EQ(group->PointsList()[1].size(), 4u);
    EXPECT_EQ(group->TotalPoints(), 7);
    // 2 + 3: the jump from one stroke to the next counts neither as a segment nor towards the
    // length of 0.4 below.
    EXPECT_EQ(group->TotalSegments(), 5);
    EXPECT_EQ(group->NumberOfSplines(), 2);
    EXPECT_NEAR(group->CalculateTotalLength(), 0.4f, 1e-4f);

    struct Case { int position; int step; int untilEnd; bool end; bool nearlyEnd1; };
    // Position 2 is the last point of stroke 1, so it is an end, and position 1 is nearly one with
    // a margin of 1. Past the last position, 6, the step becomes 3, one more than there are
    // strokes, the point count stays at 7 and every end check is false.
    for (const Case c : {Case{0, 1, 3, false, false}, Case{1, 1, 3, false, true}, Case{2, 1, 3, true, true}, Case{3, 2, 7, false, false},
                         Case{5, 2, 7, false, true}, Case{6, 2, 7, true, true}, Case{7, 3, 7, false, false}, Case{40, 3, 7, false, false}}) {
        EXPECT_EQ(group->GetStep(c.position), c.step) << c.position;
        EXPECT_EQ(group->TotalPointsUntilEndOfSpline(c.position), c.untilEnd) << c.position;
        EXPECT_EQ(group->IsEndOfSpline(c.position), c.end) << c.position;
        EXPECT_EQ(group->IsNearlyEndOfSpline(c.position, 0), c.end) << c.position;
        EXPECT_EQ(group->IsNearlyEndOfSpline(c.position, 1), c.nearlyEnd1) << c.position;
        EXPECT_EQ(group->IsEndOfAllSpline(c.position), c.position == 6) << c.position;
    }
    // Takes a stroke index and includes that stroke; an index past the last one gives the total.
    EXPECT_EQ(group->TotalPointsUntilSpline(0), 3);
    EXPECT_EQ(group->TotalPointsUntilSpline(1), 7);
    EXPECT_EQ(group->TotalPointsUntilSpline(5), 7);
}

TEST_F(TwoStrokeGroupTest, PointLookupsStayInsideTheStrokeThatHoldsThePosition) {
    ExpectNear(group->GetPoint(3), {1, 1, 0}, "first point of stroke 2");
    ExpectNear(group->GetPoint(99), {1, 1.25f, 0}, "beyond the end: the last point");
    ExpectNear(group->GetEndPointOfStep(1), {0.15f, 0, 0}, "end of step 1");
    ExpectNear(group->GetEndPointOfStep(2), {1, 1.25f, 0}, "end of step 2");
    // Ten points are asked for from position 1, but only 1 and 2 are left in stroke 1. Past the
    // end this query returns an empty list, whereas GetPoint falls back to the last point.
    EXPECT_EQ(group->GetPointsInSpline(1, 10).size(), 2u) << "never past the stroke's last point";
    EXPECT_EQ(group->GetPointsInSpline(3, 2).size(), 2u);
    ExpectNear(group->GetPointsInSpline(4, 2)[0], group->GetPoint(4), "starts at the position");
    EXPECT_TRUE(group->GetPointsInSpline(7, 5).empty());
}

TEST_F(TwoStrokeGroupTest, AngleAtAStrokeEndIsItsLastSegmentNotTheJump) {
    EXPECT_NEAR(group->GetAngle(0), 0.0f, 1e-5f);
    // Angles are in radians. The next point in sequence is (1, 1), which from (0.15, 0) would give
    // about 0.87, so an end point must take the direction of the segment before it. Position 6 has
    // no next point at all.
    EXPECT_NEAR(group->GetAngle(2), 0.0f, 1e-5f) << "stroke 1 runs right; the jump to stroke 2 goes up-right";
    EXPECT_NEAR(group->GetAngle(3), std::numbers::pi_v<float> / 2, 1e-5f);
    EXPECT_NEAR(group->GetAngle(6), std::numbers::pi_v<float> / 2, 1e-5f);
}

TEST_F(SplineGroupTest, StrokeDataIsCentredInTheUnitSquare) {
    auto* group = MakeGroup({{{0, 0, 0}, {0, 2, 0}}});
    group->Rebuild(1.5f);
    // Each row holds a running index, a mark (1 first, 2 between, 3 last point of a stroke), the
    // stroke index, then x and y. The figure has no width, so x is centred at 0.5.
    EXPECT_EQ(group->MakeStrokeData(), "0,1,0,0.5,0\n1,2,0,0.5,0.5\n2,3,0,0.5,1");

    auto* wide = MakeGroup({{{0, 0, 0}, {4, 0, 0}}, {{0, 2, 0}, {4, 2, 0}}});
    wide->Rebuild(5.0f);
    // One scale serves both axes: the width 4 becomes 1, the height 2 becomes 0.5, and centring
    // leaves 0.25 below and above. The index runs on across strokes while the mark starts anew.
    EXPECT_EQ(wide->MakeStrokeData(), "0,1,0,0,0.25\n1,3,0,1,0.25\n2,1,1,0,0.75\n3,3,1,1,0.75");

    auto* empty = MakeGroup({});
    empty->Rebuild(0.1f);
    EXPECT_EQ(empty->MakeStrokeData(), "");
}

TEST_F(SplineGroupTest, RemovingContainersKeepsTheFirstStrokes) {
    auto* group = MakeGroup({{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}, {{0, 2, 0}, {1, 2, 0}}});
    group->Rebuild(0.5f);
    // The argument is how many strokes to keep, not how many to remove, so asking for 5 further
    // down leaves the single stroke alone.
    group->RemoveSplineContainers(1);
    EXPECT_EQ(group->NumberOfSplines(), 1);
    EXPECT_EQ(group->PointsList().size(), 3u) << "point lists wait for the next rebuild";
    group->Rebuild(0.5f);
    EXPECT_EQ(group->PointsList().size(), 1u);
    group->RemoveSplineContainers(5);
    EXPECT_EQ(group->NumberOfSplines(), 1);
}

TEST_F(SplineGroupTest, MultiGroupJoinsTheStrokesOfItsGroupsInOrder) {
    Platform::Node* root = Platform::Node::Create("Word");
    auto* first = MakeGroup({{{0, 0, 0}, {1, 0, 0}}}, root, "First");
    auto* second = MakeGroup({{{0, 1, 0}, {1, 1, 0}}, {{0, 2, 0}, {1, 2, 0}}}, root, "Second");
    auto* multi = root->AddComponent<SplineGroup::MultiSplineGroup>();
    // Listed against the order of the child nodes, so the checks can tell that the list decides
    // the order.
    multi->splineGroups = {second, first};
    multi->Rebuild(0.5f);
    EXPECT_EQ(multi->NumberOfSplines(), 3);
    ASSERT_EQ(multi->PointsList().size(), 3u);
    ExpectNear(multi->PointsList()[0].front(), {0, 1, 0}, "the second group's strokes come first");
    ExpectNear(multi->PointsList()[2].front(), {0, 0, 0}, "then the first group's");
    multi->Rebuild(0.5f);
    // Appending to the earlier result would give 6.
    EXPECT_EQ(multi->NumberOfSplines(), 3) << "a rebuild starts from the groups again, not from its own list";
}

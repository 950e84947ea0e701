/*
 * Checks where a cursor stands after following a finger along the links of a small graph. The
 * fixture builds the graph, counts links from A and puts the cursor on A. A step asks the current
 * node for the linked point nearest the finger, finds the walk to it and passes both to the cursor
 * with a distance limit. Results are read back as a node pair, the progress between them, the
 * nodes passed and the object's position.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/Random/RandomSource.h"
#include "Platform/Core/Engine.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/MazeFixture.h"
#include "Work/Scripts/Common/Maze/MazeCursor.h"

using MazeTest::Names;
using MyProject::MazeCursor;
using MyProject::MazeNode;
using MyProject::MazeReachAnswer;

namespace {

// A corridor A(0,0) - B(2,0) - C(4,0) with a side link B - D(2,2); counted from A.
class MazeCursorTest : public ::testing::Test {
protected:
    MazeCursorTest() {
        graph.Add('A', {0, 0, 0});
        graph.Add('B', {2, 0, 0});
        graph.Add('C', {4, 0, 0});
        graph.Add('D', {2, 2, 0});
        graph.Link('A', 'B');
        graph.Link('B', 'C');
        graph.Link('B', 'D');
        graph.CountFrom('A');
        Platform::Node* node = Platform::Node::Create("Cursor", graph.root);
        node->SetLocalScale({2, 2, 1});
        cursor = node->AddComponent<MazeCursor>();
        cursor->CurrentNode = graph['A'];
        engine.Step();
    }
    // One step toward the finger, as the controller asks for it.
    std::vector<MazeNode*> StepToward(glm::vec3 finger, float move) {
        // The walk leads to nextNode, the far end of the link holding the nearest point, so it
        // covers that whole link. When the nearest point is the current node itself nextNode is
        // null, and the walk is that node alone.
        const MazeReachAnswer nearest = cursor->CurrentNode->GetReachableNearestNodeAndProgress(3, finger);
        return cursor->SmoothMoveToNearest(nearest, cursor->CurrentNode->GetShortestPath(nearest.nextNode, 3), move);
    }
    std::string Place() const { return Names({cursor->CurrentNode.Get(), cursor->NextNode.Get()}); }

    // Declared before the graph, whose root node is created while the members are initialised, so
    // the engine exists first and is destroyed last.
    Platform::Engine engine;
    MazeTest::Graph graph;
    MazeCursor* cursor = nullptr;
};

float DistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    // The clamp keeps the foot of the perpendicular between the ends. For p (3,1), a (2,0), b
    // (4,0), t is 2/4 = 0.5 and the distance 1. The ends must differ, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + t * ab);
}

}  // namespace

TEST_F(MazeCursorTest, AStepCoversItsDistanceAlongTheWalkAndStopsAtTheTarget) {
    struct Case { float move; const char* place; float progress; const char* passed; float x; };
    // The target is halfway along B-C, 3 units from A. A move of 2 ends exactly on B, written as
    // B-C at 0 and not A-B at 1; 2.5 leaves 0.5 of a 2 unit link, so 0.25; 10 is cut off at the
    // target.
    for (const Case& c : {Case{1, "AB", 0.5f, "", 1}, Case{2, "BC", 0, "B", 2}, Case{2.5f, "BC", 0.25f, "B", 2.5f}, Case{10, "BC", 0.5f, "B", 3}}) {
        cursor->CurrentNode = graph['A'];
        cursor->NextNode = nullptr;
        cursor->Progress = 0;
        const std::vector<MazeNode*> passed = StepToward({3, 0.4f, 0}, c.move);
        EXPECT_EQ(Place(), c.place) << c.move;
        EXPECT_NEAR(cursor->Progress, c.progress, 1e-5) << c.move;
        EXPECT_EQ(Names(passed), c.passed) << c.move;
        EXPECT_NEAR(cursor->transform()->Position().x, c.x, 1e-5) << "the cursor object is placed where the cursor is";
    }
}

TEST_F(MazeCursorTest, StaysOnTheLinksWhereverTheFingerGoes) {
    Sorvel::RandomSource random(7);
    const std::vector<std::pair<char, char>> links{{'A', 'B'}, {'B', 'C'}, {'B', 'D'}};
    for (int i = 0; i < 400; ++i) {
        // Fingers anywhere around the maze, off the links too.
        const glm::vec3 finger{random.Below(600) / 100.0f - 1, random.Below(400) / 100.0f - 1, 0};
        StepToward(finger, random.Below(100) / 100.0f);
        const glm::vec3 at = cursor->transform()->Position();
        float best = 1e9f;
        for (auto [a, b] : links) best = std::min(best, DistanceToSegment(at, graph[a]->Position(), graph[b]->Position()));
        // An assertion that ends the test, because each step starts from where the last one left
        // the cursor.
        ASSERT_LT(best, 1e-4f) << "step " << i << " left the links at (" << at.x << ", " << at.y << ")";
        ASSERT_GE(cursor->Progress, 0.0f);
        ASSERT_LE(cursor->Progress, 1.0f);
        // A quarter of the way from B to A is also three quarters from A to B; the end nearer the
        // start must be CurrentNode.
        if (cursor->NextNode.Get()) {
            ASSERT_TRUE(cursor->CurrentNode->IsNearFromStartThan(*cursor->NextNode)) << "one representation per point";
        }
    }
}

TEST_F(MazeCursorTest, ASideTurnGoesBackToTheNodeFirst) {
    cursor->CurrentNode = graph['B'];
    cursor->NextNode = graph['C'];
    cursor->Progress = 0.5f;
    // Toward D: back to B (one unit), then half a unit up the side link.
    const std::vector<MazeNode*> passed = StepToward({2, 1, 0}, 1.5f);
    EXPECT_EQ(Names(passed), "B");
    EXPECT_EQ(Place(), "BD");
    EXPECT_NEAR(cursor->Progress, 0.25f, 1e-5);
}

TEST_F(MazeCursorTest, AStepBackTowardTheStartIsMeasuredFromTheNearerEnd) {
    cursor->CurrentNode = graph['B'];
    StepToward({1, 0, 0}, 0.5f);
    EXPECT_EQ(Place(), "AB");
    EXPECT_NEAR(cursor->Progress, 0.75f, 1e-5);
    EXPECT_NEAR(cursor->CurrentPosition().x, 1.5f, 1e-5);
}

TEST_F(MazeCursorTest, HoldingShrinksTheCursorOnceAndReleasingRestoresIt) {
    cursor->SetTouching(true);
    // A second shrink would give 2 * 0.9 * 0.9 = 1.62 instead of 1.8.
    cursor->SetTouching(true);
    EXPECT_NEAR(cursor->transform()->LocalScale().x, 1.8f, 1e-5);
    EXPECT_NEAR(cursor->transform()->LocalScale().z, 0.9f, 1e-5);
    cursor->SetTouching(false);
    EXPECT_EQ(cursor->transform()->LocalScale(), glm::vec3(2, 2, 1));
}

TEST(MazeCursorPassedNodes, ConsecutiveRepeatsAreDropped) {
    Platform::Engine engine;
    MazeTest::Graph graph;
    for (char c : std::string("ABC")) graph.Add(c, {});
    auto list = [&](const std::string& names) { return graph.List(names); };
    for (auto [in, out] : {std::pair{"", ""}, {"A", "A"}, {"AAB", "AB"}, {"ABBBA", "ABA"}, {"ABAB", "ABAB"}}) {
        EXPECT_EQ(Names(MazeCursor::RemoveConsecutivePassedNode(list(in))), out) << in;
    }
}

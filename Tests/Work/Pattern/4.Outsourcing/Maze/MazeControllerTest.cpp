/*
 * Plays mazes with one simulated finger and checks the route, the cursor and the goal. World
 * points are turned into screen positions by the test's own camera and pushed into the input
 * queue, and engine steps let the controller act on them. Nodes and links must be in the graph
 * before Build wires and enables the controller, and Down must come before Slide, which continues
 * from where the finger was left. The last test calls the route helpers directly on lists of
 * nodes.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/MazeFixture.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Maze/MazeController.h"

using MyProject::AudioSeam::SeType;
namespace AudioSeam = MyProject::AudioSeam;
using MazeTest::Names;
using MyProject::MazeController;
using MyProject::MazeCursor;
using MyProject::MazeNode;

namespace {

// A maze driven by one finger through the engine's input queue, as the device reports it.
// World units; the default camera shows about 19 by 11 of them.
class MazeControllerTest : public ::testing::Test {
protected:
    MazeControllerTest() {
        Platform::Node* cameraNode = Platform::Node::Create("MainCamera");
        cameraNode->SetLocalPosition({0, 0, -10});
        camera = cameraNode->AddComponent<Platform::Camera>();
        // Stands in for the sound lookup: it counts requests for the wrong-answer sound and
        // returns no row for any type.
        AudioSeam::FindBySeType = [this](SeType type) -> std::optional<AudioSeam::SeRow> {
            if (type == SeType::IN_CORRECT) ++incorrectSounds;
            return std::nullopt;
        };
    }
    // The lookup holds a pointer to this fixture, so it has to be reset before the fixture is
    // gone.
    ~MazeControllerTest() override { AudioSeam::ResetLookups(); }

    // Builds the controller over the graph's nodes the way a builder does: disabled until linked.
    MazeController* Build(char start, char goal, const std::string& mustPass = "") {
        controller = graph.root->AddComponent<MazeController>();
        controller->SetEnabled(false);
        controller->StartNode = graph[start];
        controller->GoalNode = graph[goal];
        // Each letter names one node the route must take before the goal counts.
        for (char c : mustPass) controller->MustPassNodes.emplace_back(graph[c]);
        cursor = Platform::Node::Create("Cursor", graph.root)->AddComponent<MazeCursor>();
        controller->Cursor = cursor;
        line = Platform::Node::Create("Line", graph.root)->AddComponent<Platform::LineRenderer>();
        controller->LineRenderer = line;
        controller->OnGoal = [this] { ++goals; };
        controller->SetEnabled(true);
        // One frame runs after enabling, so that the route already holds the start node when a
        // test first reads it.
        engine.Step();
        return controller;
    }

    glm::vec2 Screen(glm::vec3 world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void Push(Platform::InputEvent::Type type, glm::vec3 world) {
        Platform::InputEvent e;
        e.type = type;
        // Every event carries the same pointer id, so the controller sees a single finger
        // throughout.
        e.pointerId = 0;
        e.position = Screen(world);
        engine.GetSystem<Platform::InputEventQueue>().Push(e);
    }
    void Down(glm::vec3 at) {
        finger = at;
        Push(Platform::InputEvent::Type::PointerDown, at);
        engine.Step();
    }
    // The finger slides through the points a fifth of a unit per frame, then rests a moment.
    void Slide(std::initializer_list<glm::vec3> points, int restFrames = 20) {
        for (glm::vec3 to : points) {
            const glm::vec3 from = finger;
            // The count is rounded up, so no step is longer than a fifth of a unit: 0.5 units
            // become three steps of about 0.17. A slide to the current point still sends one move.
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / 0.2f)));
            for (int i = 1; i <= steps; ++i) {
                finger = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
                Push(Platform::InputEvent::Type::PointerMove, finger);
                engine.Step();
            }
        }
        // The cursor trails the finger at a limited speed, so it needs these frames to catch up.
        engine.Step(restFrames);
    }
    void Up() {
        Push(Platform::InputEvent::Type::PointerUp, finger);
        engine.Step();
    }
    std::string RouteNames() const { return Names(controller->Route); }
    glm::vec3 CursorAt() const { return cursor->transform()->Position(); }

    // Declared first, so the engine is built before the graph and torn down after it.
    Platform::Engine engine;
    Platform::Camera* camera = nullptr;
    MazeTest::Graph graph;
    MazeController* controller = nullptr;
    MazeCursor* cursor = nullptr;
    Platform::LineRenderer* line = nullptr;
    glm::vec3 finger{};
    int goals = 0;
    int incorrectSounds = 0;
};

// S - A - G along the middle, and the way round over M:  S - M - G.
class TriangleMazeTest : public MazeControllerTest {
protected:
    TriangleMazeTest() {
        graph.Add('S', {-4, 0, 0});
        graph.Add('A', {0, 0, 0});
        graph.Add('G', {4, 0, 0});
        graph.Add('M', {0, 3, 0});
        graph.Link('S', 'A');
        graph.Link('A', 'G');
        graph.Link('S', 'M');
        graph.Link('M', 'G');
    }
};

}  // namespace

// Slides past A to the goal and then on towards M, to show that a reached goal freezes both route
// and cursor.
TEST_F(TriangleMazeTest, DraggingToTheGoalCompletesTheRouteOnce) {
    Build('S', 'G');
    EXPECT_EQ(RouteNames(), "S");
    EXPECT_EQ(CursorAt(), glm::vec3(-4, 0, 0));
    Down({-4, 0, 0});
    // The finger passes 0.3 above A, yet the cursor keeps to the links and the line still runs
    // through A's exact position.
    Slide({{0, 0.3f, 0}, {4, 0, 0}});
    EXPECT_EQ(RouteNames(), "SAG");
    EXPECT_EQ(goals, 1);
    EXPECT_TRUE(controller->IsGoal());
    ASSERT_EQ(line->positionCount(), 3) << "the line runs through the route's nodes";
    EXPECT_EQ(line->GetPosition(1), glm::vec3(0, 0, 0));

    Slide({{0, 3, 0}});
    Up();
    EXPECT_EQ(RouteNames(), "SAG") << "after the goal nothing moves";
    EXPECT_EQ(CursorAt(), glm::vec3(4, 0, 0));
    EXPECT_EQ(goals, 1);
}

// Reaches the goal by the short way first, which leaves out M, then walks back and goes round over
// M.
TEST_F(TriangleMazeTest, AMissedMustPassNodeWarnsUntilTheRouteTakesIt) {
    Build('S', 'G', "M");
    Platform::Node* picture = Platform::Node::Create("MPicture", graph['M']->GetNode());
    auto* shake = picture->AddComponent<MyProject::TweenSpriteCorrect>();
    // The warning shakes this object, so the test hangs a picture with a tween on M and reads its
    // rotation.
    graph['M']->AnimationObject = picture;

    Down({-4, 0, 0});
    Slide({{0, 0, 0}, {4, 0, 0}}, 10);
    EXPECT_EQ(RouteNames(), "SAG");
    EXPECT_EQ(goals, 0) << "the goal does not count without M";
    EXPECT_TRUE(controller->IsAnimating());
    EXPECT_EQ(incorrectSounds, 1);
    EXPECT_NE(picture->LocalEulerAngles().z, 0.0f) << "M's picture shakes";
    engine.Step(120);  // still resting on the goal: the warning comes again once the last one ended
    EXPECT_EQ(incorrectSounds, 2);
    shake->Stop();

    Slide({{0, 0, 0}, {-4, 0, 0}});
    EXPECT_EQ(RouteNames(), "S") << "walking back shortens the route";
    EXPECT_EQ(line->positionCount(), 1);
    Slide({{0, 3, 0}, {4, 0, 0}});
    EXPECT_EQ(RouteNames(), "SMG");
    EXPECT_EQ(goals, 1);
    // Resting on a goal that counted must bring neither a second goal nor another warning.
    engine.Step(200);
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(incorrectSounds, 2);
}

TEST_F(MazeControllerTest, OnlyAFingerNearTheCursorAndNearALinkMovesIt) {
    struct Case { glm::vec3 finger; bool held; bool moves; const char* what; };
    // The finger is measured against the cursor at (-4, 0) and against the link along y = 0. The
    // first point is 4.2 from the cursor, too far to hold it. The second is 3 from both the cursor
    // and the link, so it holds without moving. The third is about 2.55 from the cursor and 0.5
    // from the link, so it does both.
    for (const Case& c : {Case{{-4, 4.2f, 0}, false, false, "4 units or more away: not held"},
                          Case{{-4, -3, 0}, true, false, "3 away but more than 2 from every link: held, not moved"},
                          Case{{-1.5f, 0.5f, 0}, true, true, "2.5 away beside the link: held and moved"}}) {
        // Removes the last case's controller, cursor and line along with the root, at once, so
        // that none of them reacts to the next finger. The camera has a node of its own and stays.
        Platform::DestroyImmediate(graph.root);
        graph = MazeTest::Graph{};
        graph.Add('S', {-4, 0, 0});
        graph.Add('G', {4, 0, 0});
        graph.Link('S', 'G');
        Build('S', 'G');
        Down(c.finger);
        engine.Step(5);
        EXPECT_EQ(cursor->IsTouching(), c.held) << c.what;
        // A held cursor shrinks to 0.9 of its size, which gives a second sign of the touch.
        EXPECT_NEAR(cursor->transform()->LocalScale().x, c.held ? 0.9f : 1.0f, 1e-5) << c.what;
        EXPECT_EQ(CursorAt().x > -4, c.moves) << c.what;
        // Even with the finger half a unit above the link, the cursor stays on it.
        EXPECT_EQ(CursorAt().y, 0) << c.what;
        Up();
        EXPECT_FALSE(cursor->IsTouching()) << c.what;
    }
}

TEST_F(TriangleMazeTest, AHeldFingerIsApproachedByAShareOfTheGapOrAFixedSpeedWhicheverIsMore) {
    Build('S', 'G');
    Down({-4, 0, 0});
    // Held still on the link 1.6 units ahead (a sample point of the link).
    Push(Platform::InputEvent::Type::PointerMove, {-2.4f, 0, 0});
    float previous = CursorAt().x;
    int frames = 0;
    while (frames < 30) {
        const float gap = -2.4f - previous;
        engine.Step();
        ++frames;
        const float dt = Platform::Time::deltaTime();
        // Above a gap of 1 the share wins, below it the fixed speed of 15 units a second. At 1.6
        // the speed is 24, which is 0.4 units in a frame of a sixtieth of a second. The outer
        // minimum keeps the last step from overshooting.
        const float expected = std::min(gap, std::max(gap * 15, 15.0f) * dt);
        ASSERT_NEAR(CursorAt().x - previous, expected, 1e-4) << "frame " << frames;
        previous = CursorAt().x;
        // Leaves the loop only after a frame that began with the gap closed, so standing still at
        // the target is checked as well.
        if (gap <= 1e-4f) break;
    }
    EXPECT_NEAR(CursorAt().x, -2.4f, 1e-4);
    EXPECT_GE(frames, 5) << "the cursor follows, it does not jump";
}

TEST_F(TriangleMazeTest, LettingGoOnTheLinkIntoTheGoalFinishesTheWay) {
    Build('S', 'G');
    Down({-4, 0, 0});
    Slide({{0, 0, 0}, {0.4f, 0, 0}});
    EXPECT_EQ(goals, 0);
    EXPECT_EQ(Names({cursor->CurrentNode.Get(), cursor->NextNode.Get()}), "AG");
    // The cursor is 0.4 along a link 4 units long, hence a progress of 0.1.
    EXPECT_NEAR(cursor->Progress, 0.1f, 1e-4);
    // Lifting the finger with the goal as next node carries the cursor the rest of the way, so the
    // goal counts without being touched.
    Up();
    EXPECT_EQ(RouteNames(), "SAG");
    EXPECT_EQ(CursorAt(), glm::vec3(4, 0, 0));
    EXPECT_EQ(goals, 1);
}

TEST_F(TriangleMazeTest, AFingerLeavingTheWorkAreaCountsAsLifted) {
    Build('S', 'G');
    // The work area ends at x = 1.5.
    controller->SetWorkArea(camera, [] { return Platform::Rect{-4, 0, 11, 8}; });
    Down({-4, 0, 0});
    Slide({{0, 0, 0}, {1.2f, 0, 0}}, 5);
    EXPECT_TRUE(cursor->IsTouching());
    EXPECT_EQ(goals, 0);
    // The slide crosses the border at 1.5 while the cursor is between A and the goal. No lift is
    // sent, yet the touch ends and the way is finished just as after a real one.
    Slide({{2, 0, 0}}, 1);
    EXPECT_FALSE(cursor->IsTouching());
    EXPECT_EQ(RouteNames(), "SAG");
    EXPECT_EQ(goals, 1);
}

// A square S(-4,0) - A(0,0) - B(0,3) - C(-4,3) - back to S.
TEST_F(MazeControllerTest, TheRouteCannotBeEnteredFromASideLink) {
    graph.Add('S', {-4, 0, 0});
    graph.Add('A', {0, 0, 0});
    graph.Add('B', {0, 3, 0});
    graph.Add('C', {-4, 3, 0});
    graph.Add('G', {4, 0, 0});
    graph.Link('S', 'A');
    graph.Link('A', 'B');
    graph.Link('B', 'C');
    // This link closes the square, giving the cursor a way from C straight back to the start.
    graph.Link('C', 'S');
    graph.Link('A', 'G');
    Build('S', 'G');
    Down({-4, 0, 0});
    Slide({{0, 0, 0}, {0, 3, 0}, {-4, 3, 0}});
    EXPECT_EQ(RouteNames(), "SABC");
    // The finger moves down the closing link almost to S. Taking S again would make the route
    // cross itself, so the cursor must not follow.
    Slide({{-4, 1.5f, 0}, {-4, 0.2f, 0}});
    EXPECT_EQ(RouteNames(), "SABC") << "S is on the route behind the cursor";
    EXPECT_EQ(CursorAt(), glm::vec3(-4, 3, 0)) << "the cursor waits at the node before it";
    // Back along the route is allowed.
    Slide({{-2, 3, 0}, {0, 3, 0}, {0, 1.5f, 0}, {0, 0, 0}});
    EXPECT_EQ(RouteNames(), "SA");
}

// Checks the two route helpers on plain letter lists. The nodes all share one position, because
// only their order in the lists matters here.
TEST(MazeRouteHelpers, RepassCutsAndBackedRoutes) {
    Platform::Engine engine;
    MazeTest::Graph graph;
    for (char c : std::string("SABCD")) graph.Add(c, {});
    auto list = [&](const std::string& names) { return graph.List(names); };
    struct Repass { const char* path; const char* route; const char* expected; };
    // A path starts at the route's last node and is cut before it meets the route again, unless it
    // walks straight back along it. On SABC, CDAB keeps CD because A is already taken and CS keeps
    // only C, while CBA retraces the route in order and stays whole.
    for (const Repass& c : {Repass{"CD", "SABC", "CD"}, Repass{"CS", "SABC", "C"}, Repass{"CBA", "SABC", "CBA"}, Repass{"CDAB", "SABC", "CD"},
                            Repass{"C", "SABC", "C"}, Repass{"SA", "S", "SA"}}) {
        std::vector<MazeNode*> path = list(c.path);
        EXPECT_EQ(Names(MazeController::RemoveRepassNode(path, list(c.route))), c.expected) << c.path << " on " << c.route;
    }

    MazeCursor* cursor = Platform::Node::Create("Cursor")->AddComponent<MazeCursor>();
    struct Backed { const char* route; char current; char next; const char* expected; };
    // Steps that were undone are dropped: SABA with the cursor on A becomes SA, while the real
    // loop SABCA stays. When the cursor is on its way from A to B, B is not reached yet, so SAB
    // shrinks to SA.
    for (const Backed& c : {Backed{"S", 'S', 0, "S"}, Backed{"SABA", 'A', 0, "SA"}, Backed{"SABCA", 'A', 0, "SABCA"},
                            Backed{"SAB", 'A', 'B', "SA"}, Backed{"SAB", 'B', 'C', "SAB"}, Backed{"SABCB", 'B', 'C', "SAB"}}) {
        cursor->CurrentNode = graph[c.current];
        // A zero in the table means that the cursor stands on a node with no next one.
        cursor->NextNode = c.next ? graph[c.next] : nullptr;
        std::vector<MazeNode*> route = list(c.route);
        EXPECT_EQ(Names(MazeController::RemoveBackedRoute(route, *cursor, 3)), c.expected) << c.route;
    }
}

// A small maze traced half way: roads in grey, the route in orange up to the cursor (blue), start
// green and goal red. The frame is written to $MYPROJECT_SCREENSHOT_DIR (else the test's data folder)
// to be looked at.
#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/App/InputEvents.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Render/LineRenderer.h"
#include "Support/ShotFolder.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/MazeFixture.h"
#include "Work/Scripts/Common/Maze/MazeController.h"

using namespace RenderTest;
using MazeTest::Names;

namespace {

// The bounds leave room around the drawn colours. Scaled to 255, the route is about (255, 153,
// 26), the road 158 in each channel and the cursor (26, 77, 242). The background's red of about
// 247 is too bright to pass as grey.
bool IsOrange(Color32 p) { return p.r > 200 && p.g > 100 && p.g < 190 && p.b < 80; }
bool IsGrey(Color32 p) { return p.r > 120 && p.r < 200 && std::abs(p.r - p.g) < 8 && std::abs(p.r - p.b) < 8; }
bool IsBlue(Color32 p) { return p.b > 200 && p.r < 80 && p.g < 120; }

// Pixel of world (x, y) in the 400 x 300 frame.
Color32 At(const Image& image, float x, float y) { return image.GetPixel(static_cast<int>((x + 2) * 100), static_cast<int>((y + 1.5f) * 100)); }

// The points are local to the line's own node. The order stacks the picture: roads at 0, the route
// at 1, the start and goal marks at 2 and the cursor at 3, so the cursor covers the end of the
// route.
LineRenderer* MakeLine(Node* parent, std::vector<glm::vec3> points, float width, Color color, int order) {
    auto* line = Node::Create("Line", parent)->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetPositionCount(static_cast<int>(points.size()));
    line->SetPositions(points);
    line->SetStartWidth(width);
    line->SetEndWidth(width);
    line->SetStartColor(color);
    line->SetEndColor(color);
    line->SetSortingOrder(order);
    return line;
}

}  // namespace

TEST_F(HeadlessRender, AMazeTracedHalfWayShowsTheRouteUpToTheCursor) {
    Camera* camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
    //   A --- B --- D        S start, G goal, D a dead end
    //   |     |
    //   S     C --- G
    MazeTest::Graph graph;
    const std::vector<std::pair<char, glm::vec3>> places{{'S', {-1.5f, -1, 0}}, {'A', {-1.5f, 1, 0}}, {'B', {0, 1, 0}},
                                                         {'C', {0, -1, 0}},     {'G', {1.5f, -1, 0}}, {'D', {1.5f, 1, 0}}};
    for (auto [name, at] : places) graph.Add(name, at);
    const Color road(0.62f, 0.62f, 0.62f, 1);
    for (auto [a, b] : std::vector<std::pair<char, char>>{{'S', 'A'}, {'A', 'B'}, {'B', 'C'}, {'C', 'G'}, {'B', 'D'}}) {
        graph.Link(a, b);
        MakeLine(graph.root, {graph[a]->Position(), graph[b]->Position()}, 0.34f, road, 0);
    }
    for (auto [name, color] : {std::pair{"Start", Color(0.2f, 0.7f, 0.3f, 1)}, std::pair{"Goal", Color(0.85f, 0.2f, 0.2f, 1)}}) {
        SpriteRenderer* mark = MakeSquare(name, graph[name[0] == 'S' ? 'S' : 'G']->Position(), color, graph.root);
        mark->transform()->SetLocalScale({0.4f, 0.4f, 1});
        mark->SetSortingOrder(2);
    }

    auto* controller = graph.root->AddComponent<MyProject::MazeController>();
    // Kept disabled while its nodes, cursor and line are filled in, and enabled only afterwards,
    // so it does not start half wired. The step that follows gives it a frame before the finger
    // comes down.
    controller->SetEnabled(false);
    controller->StartNode = graph['S'];
    controller->GoalNode = graph['G'];
    SpriteRenderer* cursorSquare = MakeSquare("Cursor", {}, Color(0.1f, 0.3f, 0.95f, 1), graph.root);
    cursorSquare->SetSortingOrder(3);
    cursorSquare->transform()->SetLocalScale({0.3f, 0.3f, 1});
    // The cursor component sits on the blue square's own node, so moving the cursor moves the
    // square.
    controller->Cursor = cursorSquare->GetNode()->AddComponent<MyProject::MazeCursor>();
    // The route line begins without points; what is orange in the frame comes from the controller
    // while the finger slides.
    controller->LineRenderer = MakeLine(graph.root, {}, 0.16f, Color(1.0f, 0.6f, 0.1f, 1), 1);
    controller->SetEnabled(true);
    engine().Step();

    MazeTest::Finger finger{engine(), camera};
    finger.Down(graph['S']->Position());
    // The last leg stops at (0, 0), the middle of B-C, since B is at y 1 and C at y -1. The finger
    // is never lifted.
    finger.SlideThrough({glm::vec3(-1.5f, 1, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 0)});
    // A cursor step covers a limited distance, so the extra frames let it catch up with the
    // resting finger before the picture is taken.
    engine().Step(30);
    // C is absent because the cursor has not reached it, although the drawn line runs on past B to
    // the cursor.
    ASSERT_EQ(Names(controller->Route), "SAB");

    const Image shot = Frame();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "maze_half_way.png").string());
    EXPECT_TRUE(IsOrange(At(shot, -1.5f, 0))) << "route from the start up";
    EXPECT_TRUE(IsOrange(At(shot, -0.75f, 1))) << "route along the top";
    EXPECT_TRUE(IsOrange(At(shot, 0, 0.5f))) << "route down to the cursor";
    EXPECT_TRUE(IsBlue(At(shot, 0, 0))) << "the cursor half way down B-C";
    EXPECT_TRUE(IsGrey(At(shot, 0, -0.6f))) << "the rest of B-C is not traced";
    EXPECT_TRUE(IsGrey(At(shot, 0.75f, -1))) << "nor C-G";
    EXPECT_TRUE(IsGrey(At(shot, 0.75f, 1))) << "nor the dead end";
}

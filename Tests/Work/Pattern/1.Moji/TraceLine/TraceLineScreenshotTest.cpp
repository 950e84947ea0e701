// The line tracing works rendered headless at 1920 x 1080 as the device shows them. The frames are
// written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at; each shot checks that
// the pieces it names were drawn.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/TraceLine/TraceLineBoard.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine1/TraceLineController.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine2/TraceLine2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine3/TraceLine3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine4/TraceLine4Controller.h"

namespace MyProject {
namespace {

using TraceLineTest::LineBoard;

// Steps one more frame before reading the back buffer, so the picture holds the latest state. The
// file is written before the checks, so it is there to look at even when a piece fails. An empty
// list writes the picture and checks nothing.
void Shoot(LineBoard& board, Platform::Window& window, const std::string& file, const std::vector<Platform::Node*>& shown) {
    board.engine.Step();
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(LineBoard::DrawnAround(shot, shown[i]), 200) << file << " item " << i;
}

// The first stroke followed halfway, so the ink shows beside the pale road.
void TraceHalf(LineBoard& board, SplineGroup::SplineGroupRenderer& renderer) {
    // Only the first stroke is followed, whatever the number of strokes. With 40 points the finger
    // gets points 0 to 19, so the stroke stays unfinished.
    const auto& stroke = renderer.GetSplineGroup()->PointsList().front();
    SplineFigureTest::FollowWithFinger(board.engine, renderer.GetNode(), {stroke.begin(), stroke.begin() + static_cast<long>(stroke.size() / 2)});
}

TEST(TraceLineScreenshot, ALinePictureShowsItsRoadStartAndGoal) {
    struct Shot {
        const char* file;
        int mission, task;
    };
    // Missions and tasks count from 1, and each pair is written to a file of its own.
    for (const Shot& s : {Shot{"trace_line_1_m1.png", 1, 1}, Shot{"trace_line_1_m4.png", 4, 2}, Shot{"trace_line_1_m7.png", 7, 4},
                          Shot{"trace_line_1_m9.png", 9, 1}, Shot{"trace_line_1_m10.png", 10, 3}}) {
        // The window is made before the board and so outlives it, as locals are destroyed in
        // reverse order. Each shot gets a new pair, so nothing drawn for one task shows in the
        // next.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        LineBoard board;
        TestSupport::ShippedWorkRow shipped("trace_line_1_1");
        auto* work = board.Open<TraceLine::TraceLineController>(shipped, s.mission, s.task);
        Platform::Node* picture = work->Picture();
        // The picture is dereferenced from here on, so a missing one has to end the test at this
        // point.
        ASSERT_NE(picture, nullptr);
        TraceHalf(board, *picture->GetComponentInChildren<SplineGroup::SplineGroupRenderer>());
        // Twenty frames let the ink settle after the finger; Shoot adds one more.
        board.engine.Step(20);
        Shoot(board, *window, s.file, {picture->Find("Start"), picture->Find("Goal")});
    }
}

TEST(TraceLineScreenshot, TheRocketStandsAtTheStartAndAStarAtEveryStrokeEnd) {
    for (int taskId : {1, 26, 40}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        LineBoard board;
        TestSupport::ShippedWorkRow shipped("trace_line_2_1");
        // Turns the running task number back into mission and task, the reverse of the sum in
        // Open. Task 26 gives mission 6 task 1, and task 40 gives mission 8 task 5; going back, (8
        // - 1) * 5 + 5 is 40.
        auto* work = board.Open<TraceLine2::TraceLine2Controller>(shipped, (taskId - 1) / 5 + 1, (taskId - 1) % 5 + 1);
        // The rocket comes first and the stars follow in stroke order, so in a failure message
        // item 0 is the rocket and item 2 the second star.
        std::vector<Platform::Node*> shown{work->m_rocketSpriteRenderer->GetNode()};
        for (const auto* star : work->Stars()) shown.push_back(star->GetNode());
        // Only the last picture is half traced; the other two show the board as the task opens.
        if (taskId == 40) TraceHalf(board, *work->m_splineGroupRenderer.Get());
        board.engine.Step(20);
        Shoot(board, *window, "trace_line_2_task" + std::to_string(taskId) + ".png", shown);
    }
}

// The outline round a shown picture (halfway traced), on a card that stands upright for a tall one.
TEST(TraceLineScreenshot, TheOutlineLiesOnThePicturesEdge) {
    for (int mission : {1, 7, 9}) {
        for (int task = 1; task <= 2; ++task) {
            std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
            ASSERT_TRUE(window);
            LineBoard board;
            TestSupport::ShippedWorkRow shipped("trace_line_3_1");
            auto* work = board.Open<TraceLine3::TraceLine3Controller>(shipped, mission, task);
            // Task 1 of each mission stays untouched and task 2 is half traced, so every mission
            // gives one picture of the bare outline and one with ink on it.
            if (task == 2) TraceHalf(board, *work->m_splineGroupRenderer.Get());
            board.engine.Step(20);
            Shoot(board, *window, "trace_line_3_m" + std::to_string(mission) + "_" + std::to_string(task) + ".png",
                  {work->m_spriteRenderer->GetNode()});
        }
    }
}

// The hidden picture's outline before the trace, and the picture with its name once it is traced.
TEST(TraceLineScreenshot, TheHiddenPictureComesOutWithItsName) {
    for (bool traced : {false, true}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        LineBoard board;
        TestSupport::ShippedWorkRow shipped("trace_line_4_1");
        auto* work = board.Open<TraceLine4::TraceLine4Controller>(shipped, 3, 1);
        if (traced) {
            // Every stroke has to be traced, as the picture and its name come out only after the
            // last one.
            SplineFigureTest::TraceEveryStroke(board.engine, *work->m_splineGroupRenderer.Get());
            // The long wait lets the reveal run to its end before the shot.
            board.engine.Step(110);
        }
        // No pieces are named, so these two shots are only written for looking at; the test itself
        // fails only if the window or the setup does.
        Shoot(board, *window, traced ? "trace_line_4_traced.png" : "trace_line_4.png", {});
    }
}

}  // namespace
}  // namespace MyProject

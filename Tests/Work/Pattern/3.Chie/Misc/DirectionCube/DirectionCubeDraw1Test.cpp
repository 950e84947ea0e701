// The paint-the-view screen on its shipped template and row: every shipped task draws stacks with a
// view to paint; the grid has the view's size; a stroke paints or erases by its first square, a wrong
// grid is no miss, and the grid matching the view turns the camera to the arrow's side and answers once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/DirectionCubeMaster/Master/Generated/Scripts/Runtime/WorkDirectionCube1Master.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DirectionCube/DirectionCubeFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DirectionCube/DirectionCubeScreenBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/DirectionCubeDraw1/DirectionCubeDraw1Controller.h"

namespace MyProject::DirectionCube::DirectionCube1 {
namespace {

using ScreenBoard::Apart;

// The row is loaded on the first call and then shared by the tests here, as a function-local
// static.
const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("direction_cube_draw_1");
    return row;
}

DirectionCubeDraw1Controller* SetUpTask(AdditionCoreTest::Board& b, int taskId) {
    return ScreenBoard::SetUpTask<DirectionCubeDraw1Controller>(b, Shipped(), "direction_cube_draw_1", taskId);
}

// Keeps the order of PaintSquares, so the result can be compared index by index with PaintedView.
std::vector<bool> Painted(Platform::Node* task) {
    std::vector<bool> on;
    for (const auto& square : WisdomDrawSquareFinders::PaintSquares(task)) on.push_back(square.isOn);
    return on;
}

TEST(DirectionCubeDraw1Screen, EveryShippedTaskDrawsStacksWithAViewToPaint) {
    const auto tasks = WorkDirectionCube1Master::LoadTableObject(Shipped().Row().TablePath("tasks"));
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->All().size(), 50u) << "ten missions of five tasks";
    // CheckTasks throws on the first task it refuses, so one call without an exception covers the
    // whole table. Needs is static here, so no screen has to be built.
    EXPECT_NO_THROW(DirectionCubeStack::CheckTasks(*tasks, Shipped().Row().TablePath("tasks"), DirectionCubeDraw1Controller::Needs()));
}

TEST(DirectionCubeDraw1Screen, AStrokePaintsOrErasesByItsFirstSquareAndTheMatchingGridTurnsTheCameraAndAnswersOnce) {
    for (const int taskId : {1, 36}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(SetUpTask(b, taskId), nullptr);
        EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
        const std::optional<DirectionCubeWorks::ShownView> shown = DirectionCubeWorks::StackView(b.root);
        ASSERT_TRUE(shown);
        // Worked out from the cubes and the paint colour on screen before the first stroke, one
        // flag per square in grid order.
        const std::vector<bool> shape = DirectionCubeWorks::PaintedView(b.root);
        std::vector<Platform::Node*> squares;
        for (const auto& square : WisdomDrawSquareFinders::PaintSquares(b.root)) squares.push_back(square.node);
        ASSERT_EQ(squares.size(), shown->view.Cells.size()) << "one square per cell of the view";
        ASSERT_EQ(Painted(b.root), std::vector<bool>(squares.size(), false)) << "the grid starts empty";

        // One stroke over every square paints them all: the first was empty.
        WisdomDrawSquareFinders::Stroke(b.engine, squares);
        // The full grid also proves that the stroke did not toggle square by square and did not
        // count as an answer.
        EXPECT_EQ(Painted(b.root), std::vector<bool>(squares.size(), true));
        EXPECT_TRUE(b.host.answers.empty()) << "a wrong grid is no miss";
        // A stroke from a painted square erases what it passes: the squares the view leaves empty.
        std::vector<Platform::Node*> outside;
        for (size_t i = 0; i < squares.size(); ++i)
            if (!shape[i]) outside.push_back(squares[i]);
        // With nothing outside the view, the full grid would already have been the answer and the
        // erasing stroke would have no square to start on.
        ASSERT_FALSE(outside.empty()) << "every shipped view leaves a square empty";
        WisdomDrawSquareFinders::Stroke(b.engine, outside);
        EXPECT_EQ(Painted(b.root), shape);

        // Two steps give the answer time to block taps; without them the wait for free taps could
        // end before the camera turn has begun.
        b.engine.Step(2);
        b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
        // One entry, and it is true: neither the full grid nor the grids passed through while
        // erasing were reported.
        EXPECT_EQ(b.host.answers, std::vector<bool>{true});
        const glm::vec3 straight = DirectionCubeUtils::CAMERA_ROTATIONS[static_cast<size_t>(shown->direction)];
        const glm::vec3 turned = b.root->Find("Rig/CameraAxis")->LocalEulerAngles();
        EXPECT_LT(Apart(turned.x, straight.x), 0.5f);
        EXPECT_LT(Apart(turned.y, straight.y), 0.5f);
        Platform::Node* checkmark = b.root->Find("Paint/Grid/Checkmark");
        ASSERT_NE(checkmark, nullptr);
        EXPECT_TRUE(checkmark->ActiveSelf());
        // At the grid's bottom-right corner.
        float right = -1e9f, bottom = 1e9f;
        // The largest x and smallest y are the centre of the bottom-right square, and half a
        // spacing further out is its corner. With two columns centred at -0.5 and 0.5 spacings,
        // the corner lies at 1 spacing.
        for (Platform::Node* square : squares) right = std::max(right, square->LocalPosition().x), bottom = std::min(bottom, square->LocalPosition().y);
        EXPECT_NEAR(checkmark->LocalPosition().x, right + DirectionCubeDraw1Controller::SQUARE_SPACING / 2.0f, 1e-4f);
        EXPECT_NEAR(checkmark->LocalPosition().y, bottom - DirectionCubeDraw1Controller::SQUARE_SPACING / 2.0f, 1e-4f);

        // Picks the first square that belongs to the view, so it is painted at this point.
        const auto inside = std::find(shape.begin(), shape.end(), true);
        ASSERT_NE(inside, shape.end());
        Platform::Node* painted = squares[static_cast<size_t>(inside - shape.begin())];
        // If strokes were still taken, the first would erase this square and the second paint it
        // again, which would complete the grid a second time and add a second answer. The count of
        // one below shows that this does not happen.
        WisdomDrawSquareFinders::Stroke(b.engine, {painted});
        WisdomDrawSquareFinders::Stroke(b.engine, {painted});
        b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
        EXPECT_EQ(b.host.answers.size(), 1u) << "answered once";
    }
}

}  // namespace
}  // namespace MyProject::DirectionCube::DirectionCube1

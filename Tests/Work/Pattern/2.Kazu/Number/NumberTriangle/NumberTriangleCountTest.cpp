// The triangle count work on its shipped template and row, 1920 x 1080 headless: the shape and its buttons
// stand in the work area, a wrong number counts a miss and leaves the shape as it was, and the right one
// lays every triangle on its counting place, upright, numbered 1 to n. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <cmath>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTriangleCount1/NumberTriangleCount1Controller.h"

namespace MyProject {
namespace {

using NumberTriangle::Board;
using NumberTriangle::InvisibleSprite;
using NumberTriangle::NumberTriangleCount1::NumberTriangleCount1Controller;

NumberButton* ButtonShowing(Platform::Node* task, bool right, int number) {
    for (auto* button : task->GetComponentsInChildren<NumberButton>(false))
        if ((button->NumberText()->text() == std::to_string(number)) == right) return button;
    return nullptr;
}

TEST(NumberTriangleCount, AWrongNumberIsAMissAndTheRightOneLaysOutTurnsAndCountsEveryTriangle) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    // The last mission has the largest shapes.
    ASSERT_TRUE(player.Open(WorkId("number_triangle_count_1"), MissionNumber(10))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 600, "the first task")) << player.Failure();
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    ASSERT_NE(task, nullptr);
    auto* controller = task->GetComponent<NumberTriangleCount1Controller>();
    ASSERT_NE(controller, nullptr);
    Board* board = controller->ShapeBoard();
    const int count = controller->CorrectNumber();
    ASSERT_EQ(static_cast<int>(board->InvisibleSprites().size()), count);
    WorkTaskShot::ExpectInWorkArea(task, "the shape");
    WorkTaskShot::Shoot(*window, "number_triangle_count_1_shape");

    NumberButton* wrong = ButtonShowing(task, false, count);
    ASSERT_NE(wrong, nullptr);
    Platform::UITestInput::Tap(wrong->GetNode());
    ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 300, "the miss")) << player.Failure();
    player.Step(60);
    for (InvisibleSprite* triangle : board->InvisibleSprites()) EXPECT_FALSE(triangle->GetNode()->ActiveInHierarchy());

    NumberButton* right = ButtonShowing(task, true, count);
    ASSERT_NE(right, nullptr);
    Platform::UITestInput::Tap(right->GetNode());
    InvisibleSprite* last = board->InvisibleSprites().back();
    ASSERT_TRUE(player.WaitUntil([&] { return last->NumberEffect()->Text()->text() == std::to_string(count) &&
                                              last->NumberEffect()->GetNode()->ActiveInHierarchy(); }, 1200, "the count"))
        << player.Failure();
    player.Step(30);
    for (size_t k = 0; k < board->InvisibleSprites().size(); ++k) {
        InvisibleSprite* triangle = board->InvisibleSprites()[k];
        const glm::vec3 at = triangle->GetNode()->LocalPosition();
        EXPECT_NEAR(at.x, board->CountingPlaces()[k].x, 0.01f) << k;
        EXPECT_NEAR(at.y, board->CountingPlaces()[k].y, 0.01f) << k;
        EXPECT_NEAR(std::remainder(triangle->SpriteRenderer()->GetNode()->LocalEulerAngles().z, 360.0f), 0.0f, 0.01f) << k;
        EXPECT_EQ(triangle->NumberEffect()->Text()->text(), std::to_string(k + 1));
    }
    for (auto* piece : board->VisibleSprites()) EXPECT_FALSE(piece->GetNode()->ActiveInHierarchy());
    WorkTaskShot::ExpectInWorkArea(task, "the count");
    WorkTaskShot::Shoot(*window, "number_triangle_count_1_counted");
}

}  // namespace
}  // namespace MyProject

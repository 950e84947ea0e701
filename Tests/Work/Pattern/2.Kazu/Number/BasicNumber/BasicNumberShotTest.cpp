// The touch-counting and box-counting works as the host scene shows them, 1920 x 1080 headless: a count
// half done, and the box with its objects settled. The frames go to $MYPROJECT_WORK_SHOTS (else the test's
// data folder) to be looked at; the test checks that the pieces stand inside the work area.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/BasicNumber3Controller.h"

namespace MyProject {
namespace {

// The work area under the header, in world units around the task's root.
constexpr float kLeft = -9.2f, kRight = 9.2f, kBottom = -4.2f, kTop = 4.3f;

void ExpectInWorkArea(Platform::Node* task) {
    for (auto* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
        Platform::Bounds b = renderer->bounds();
        b.center -= task->Position();
        EXPECT_GE(b.min().x, kLeft) << renderer->GetNode()->Name();
        EXPECT_LE(b.max().x, kRight) << renderer->GetNode()->Name();
        EXPECT_GE(b.min().y, kBottom) << renderer->GetNode()->Name();
        EXPECT_LE(b.max().y, kTop) << renderer->GetNode()->Name();
    }
}

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

TEST(BasicNumberShot, ATouchCountHalfDoneAndTheBoxSettled) {
    Platform::Log::SetEcho(false);
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        // Mission 8 of the second work starts at 8 pictures.
        ASSERT_TRUE(player.Open(WorkId("basic_number_2"), MissionNumber(8))) << player.Failure();
        player.Step(90);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        auto pictures = task->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false);
        ASSERT_EQ(pictures.size(), 8u);
        for (size_t i : {size_t{5}, size_t{0}, size_t{3}}) {
            Platform::UITestInput::Tap(pictures[i]->GetNode());
            player.Step(20);
        }
        player.Step(30);
        ExpectInWorkArea(task);
        Shoot(*window, "basic_number_2_counting");
    }
    {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("basic_number_3"), MissionNumber(7))) << player.Failure();
        player.Step(240);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        auto* box = task->GetComponent<BasicNumber3::BasicNumber3Controller>();
        ASSERT_NE(box, nullptr);
        ExpectInWorkArea(task);
        Shoot(*window, "basic_number_3_settled");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

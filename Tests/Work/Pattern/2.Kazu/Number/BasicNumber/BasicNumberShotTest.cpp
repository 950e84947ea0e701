// The touch-counting and box-counting works as the host scene shows them, 1920 x 1080 headless: a count
// half done, and the box with its objects settled. The frames go to $MYPROJECT_WORK_SHOTS (else the test's
// data folder) to be looked at; the test checks that the pieces stand inside the work area.
#include <memory>
#include <string>
#include <utility>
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
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/BasicNumberFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/NumberShots.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/BasicNumber3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Scripts/CreateLength1/CreateLength1Controller.h"

namespace MyProject {
namespace {

using NumberShots::ExpectImagesInWorkArea;
using NumberShots::ExpectInWorkArea;
using NumberShots::Shoot;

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
        // Reached: three seconds to settle, then the numbers pop up on the objects one by one.
        ASSERT_TRUE(BasicNumberFinders::AddOrRemoveToTarget().answer(player, task, true));
        player.Step(60 * 3 + 90);
        Shoot(*window, "basic_number_3_numbered");
    }
    Platform::Log::SetEcho(true);
}

TEST(BasicNumberShot, TheRibbonsHorizontalAndUprightBeforeAndAfterSolving) {
    Platform::Log::SetEcho(false);
    // Mission 9 lays four ribbons flat, mission 7 three upright.
    for (auto [mission, name] : {std::pair{9, "horizontal"}, std::pair{7, "vertical"}}) {
        SCOPED_TRACE(name);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("create_length_1"), MissionNumber(mission))) << player.Failure();
        player.Step(90);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        ExpectInWorkArea(task);
        ExpectImagesInWorkArea(task);
        Shoot(*window, std::string("create_length_1_") + name + "_before");
        const WorkPlayerSupport::AnswerFinder finder = BasicNumberFinders::DragRibbonsToSamples();
        ASSERT_TRUE(finder.answer(player, task, true));
        player.Step(20);
        Shoot(*window, std::string("create_length_1_") + name + "_solved");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

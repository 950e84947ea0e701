// The curtain memory works as the host scene shows them, 1920 x 1080 headless: the illustration work
// with the scene to remember, under the curtain and once it has risen; the outline and the shadow
// works with the sample and with the choices, and the shadow work's pictures revealed after the right
// pick. Every picture of the task stands in the work area under the header. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <cmath>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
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
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/MemoryCurtain/MemoryCurtainFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using WorkTaskShot::ExpectInWorkArea;
using WorkTaskShot::Shoot;

bool Free(WorkPlayerSupport::WorkPlayer& player, const char* what) {
    player.Step(3);
    return player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 1800, what);
}

TEST(MemoryCurtainShot, TheIllustrationWorkBeforeUnderAndAfterTheCurtain) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("memory_illustration_1"), MissionNumber(1))) << player.Failure();
    player.Step(90);
    Shoot(*window, "memory_illustration_1_remember");
    ExpectInWorkArea(player.TaskRoot(), "remember");
    Platform::UITestInput::Tap(player.TaskRoot()->Find("MemoryButton"));
    player.Step(3);
    ASSERT_TRUE(player.WaitUntil([&] { return player.TaskRoot()->Find("Board/Curtain") && player.TaskRoot()->Find("Board/Curtain")->LocalPosition().y < 0.05f; },
                                 600, "the curtain down"));
    Shoot(*window, "memory_illustration_1_curtain_down");
    ExpectInWorkArea(player.TaskRoot(), "curtain down");
    ASSERT_TRUE(Free(player, "the curtain up again"));
    player.Step(30);
    Shoot(*window, "memory_illustration_1_changed");
    player.Step(6 * 60);
    Shoot(*window, "memory_illustration_1_look_again");
    Platform::Log::SetEcho(true);
}

TEST(MemoryCurtainShot, TheOutlineAndShadowWorksWithTheSampleAndWithTheChoices) {
    Platform::Log::SetEcho(false);
    for (const char* id : {"memory_outline_1", "memory_shadow_1"}) {
        SCOPED_TRACE(id);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(id), MissionNumber(10))) << player.Failure();
        player.Step(90);
        Shoot(*window, std::string(id) + "_remember");
        ExpectInWorkArea(player.TaskRoot(), "remember");
        Platform::UITestInput::Tap(player.TaskRoot()->Find("MemoryButton"));
        ASSERT_TRUE(Free(player, "the curtain up again"));
        player.Step(30);
        Shoot(*window, std::string(id) + "_choose");
        ExpectInWorkArea(player.TaskRoot(), "choose");
        const WorkPlayerSupport::AnswerFinder finder = MemoryCurtainFinders::Shape();
        const std::vector<Platform::Node*> right = finder.picks(player.TaskRoot(), true);
        ASSERT_EQ(right.size(), 1u);
        Platform::UITestInput::Tap(right.front());
        player.Step(3 * 60 + 30);
        Shoot(*window, std::string(id) + "_revealed");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

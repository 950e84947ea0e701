// The card memory and memorise-all works headless in their host at 1920 x 1080: mission 10's first task while memorising,
// with one card turned, and with the choices out; the frames go to $MYPROJECT_WORK_SHOTS (else the
// test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/MemoryCard/MemoryCardFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(MemoryCardShot, MemorisingTurnedAndChoosing) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (const char* workId : {"memory_card_1", "memory_card_2", "memory_trump_1", "memory_trump_2", "memory_card_all_1", "memory_trump_all_1"}) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        const auto shot = [&](const std::string& state) {
            window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_" + state + ".png")).string());
        };
        player.Step(60);
        shot("memorise");
        Platform::Node* task = player.TaskRoot();
        Platform::UITestInput::Tap(task->Find("MemoryButtonBase/MemoryButton"));
        ASSERT_TRUE(player.WaitUntil([task] { return MemoryCardFinders::HiddenCard(task) != nullptr; }, 600, "a card turned"));
        player.Step(40);
        shot("turned");
        ASSERT_TRUE(player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 600, "the choices out"));
        player.Step(10);
        shot("choose");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

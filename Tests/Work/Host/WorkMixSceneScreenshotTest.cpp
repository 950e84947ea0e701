// Renders the work host with the test work and its default background headless; MYPROJECT_WORK_SHOTS=<folder> keeps the picture.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include "Base/Scenes/WorkMixScene/WorkMixScene.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

bool Near(Platform::Color32 a, Platform::Color32 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// World units at 100 pixels from the centre of the 1920 x 1080 picture (rows counted from the bottom).
Platform::Color32 AtWorld(const Platform::Image& image, float x, float y) {
    return image.GetPixel(static_cast<int>(image.width / 2 + x * 100), static_cast<int>(image.height / 2 + y * 100));
}

TEST(WorkMixSceneScreenshot, ARightAnswerShowsTheStarOverTheFirstTaskUnderTheHeader) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(TestWork::TEST_WORK_ID), MissionNumber(1))) << player.Failure();
        player.Step(120);
        const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((shots / "WorkMixScene_task1.png").string());

        // A long title keeps off the progress number at the right of the header.
        auto* host = Platform::UITestInput::Find("WorkMixScene")->GetComponent<WorkMixScene>();
        host->WorkHeaderTitleText().SetTitleText("ながい ながい だいめいを さいごまで よんで いちばん おおきい リンゴの えを えらんでね", "");
        player.Step(2);
        Platform::Image longTitle = window->Device().ReadBackBuffer();
        longTitle.WritePng((shots / "WorkMixScene_long_title.png").string());
        int overNumber = 0;
        for (float x = 4.3f; x < 5.5f; x += 0.02f)
            for (float y = 4.0f; y < 5.0f; y += 0.02f) {
                const Platform::Color32 c = AtWorld(longTitle, x, y);
                if (c.r < 120 && c.g < 120 && c.b < 120) ++overNumber;
            }
        EXPECT_EQ(overNumber, 0) << "title ink over the progress number";
        host->WorkHeaderTitleText().SetTitleText("ただしい まるを タッチしよう", "");

        // The right choice: after the one-second wait the star rises to the middle and stops there a moment.
        Platform::UITestInput::Tap(TestWork::Finder().right(player.TaskRoot()));
        player.Step(60 + 20);
        Platform::Image image = window->Device().ReadBackBuffer();
        image.WritePng((shots / "WorkMixScene_test_work.png").string());
        EXPECT_TRUE(Near(AtWorld(image, -4, -2.0f), Platform::Color32(255, 138, 128, 255))) << "the left choice below the star";
        const Platform::Color32 star = AtWorld(image, 0, 0);
        EXPECT_TRUE(star.r > 200 && star.g > 150 && star.b < 100) << "the star";
        EXPECT_TRUE(Near(AtWorld(image, -8, -3), Platform::Color32(255, 255, 255, 255))) << "the work area";
        // The first background of the table, 「そら」, gives the camera its sky colour.
        EXPECT_TRUE(Near(AtWorld(image, -9.5f, -5.3f), Platform::Color32(207, 238, 255, 255))) << "the background's colour around it";
        // Dark ink of the title line in the header band above the work area.
        int ink = 0;
        for (float x = -3.5f; x < 3.5f; x += 0.02f)
            if (AtWorld(image, x, 4.4f).r < 120) ++ink;
        EXPECT_GT(ink, 20) << "the header title";

        ASSERT_TRUE(player.Engine().RunUntil([&] { return player.IsTaskReady(2); }, 200000));
        player.Step(30);
        Platform::Image second = window->Device().ReadBackBuffer();
        second.WritePng((shots / "WorkMixScene_task2.png").string());
        EXPECT_TRUE(Near(AtWorld(second, -9.5f, -5.3f), Platform::Color32(207, 238, 255, 255))) << "no cover left over the next task";
        for (int task = 2; task <= 5; ++task) ASSERT_TRUE(player.PlayTask(TestWork::Finder(), 0)) << player.Failure();
        Platform::Node* effect = Platform::UITestInput::Find("WorkMixScene")->Find("ClearEffect");
        ASSERT_TRUE(player.Engine().RunUntil([&] { return effect->ActiveSelf(); }, 600));
        player.Step(90);
        window->Device().ReadBackBuffer().WritePng((shots / "WorkMixScene_clear.png").string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

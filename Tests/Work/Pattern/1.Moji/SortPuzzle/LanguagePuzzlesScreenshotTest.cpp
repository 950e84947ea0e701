// The language puzzles headless in their host at 1920 x 1080, the first and the last mission's first
// task after its play-in: every picture, card and strip inside the 19.2 x 10.8 work area. The frames
// are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(LanguagePuzzlesScreenshot, TheFirstAndLastMissionsFitTheWorkArea) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"onomatopoeia_sort_puzzle_1", 1, "sound_word_sort_1.png"},
                                         std::tuple{"onomatopoeia_sort_puzzle_1", 10, "sound_word_sort_10.png"},
                                         std::tuple{"picture_drag_1", 1, "picture_strips_1.png"},
                                         std::tuple{"picture_drag_1", 10, "picture_strips_10.png"}}) {
        SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(120);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        for (Platform::SpriteRenderer* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
            if (!renderer->GetNode()->ActiveInHierarchy() || !renderer->sprite() || renderer->GetNode()->Name() == "Hand") continue;
            const Platform::Bounds bounds = renderer->bounds();
            EXPECT_GE(bounds.min().x, -9.6f) << renderer->GetNode()->Name();
            EXPECT_LE(bounds.max().x, 9.6f) << renderer->GetNode()->Name();
            EXPECT_GE(bounds.min().y, -5.4f) << renderer->GetNode()->Name();
            EXPECT_LE(bounds.max().y, 5.4f) << renderer->GetNode()->Name();
        }
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

// The word sort puzzles headless in their host at 1920 x 1080: the first and last missions after their
// play-in, every piece inside the work area; then the word built, shown as its picture fades in, as its
// cards have closed up and while they hop. The frames are written to $MYPROJECT_WORK_SHOTS (else the
// test's data folder) to be looked at.
#include <memory>
#include <string>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Support/WorkAreaFit.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/WisdomSortPuzzleFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/SortPuzzleCore1/SortPuzzleCore1Controller.h"

namespace MyProject {
namespace {

using SortPuzzle::SortPuzzleCore1::SortPuzzleCore1Controller;

TEST(WisdomSortPuzzleScreenshot, TheScreensFitTheWorkAreaAndTheBuiltWordCloses) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shot = [&](const std::string& name) {
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    };
    for (auto [workId, mission, name] : {std::tuple{"wisdom_sort_puzzle_1", 5, "sort_name_long"}, std::tuple{"wisdom_sort_puzzle_2", 1, "sort_verb"}}) {
        SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(120);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        TestSupport::ExpectPicturesInsideWorkArea(task);
        shot(std::string(name) + ".png");

        auto* core = task->GetComponent<SortPuzzleCore1Controller>();
        ASSERT_NE(core, nullptr);
        for (const auto& [from, to] : WisdomSortPuzzleFinders::RightMoves(*core, task->Find("Tray"))) {
            Platform::UITestInput::DragTo(from, to, 10);
            player.Step(40);
        }
        ASSERT_TRUE(core->IsAnswer());
        player.Step(20);
        shot(std::string("solved_fading_") + name + ".png");
        player.Step(70);
        shot(std::string("solved_closed_") + name + ".png");
        player.Step(40);
        shot(std::string("solved_hop_") + name + ".png");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

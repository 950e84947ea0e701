// The tile puzzles in their host at 1920 x 1080, mission 4 of each: as set up, with a tile marked (swap)
// or one tap taken (turn) and the retry button in, and solved. The board, the sample and the retry
// button lie in the panel below the header, apart. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <memory>
#include <string>
#include <vector>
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
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TilePuzzle/TilePuzzleFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/TilePuzzle1/TilePuzzleController.h"

namespace MyProject {
namespace {

TEST(TilePuzzleShot, BoardSampleAndRetryButtonStandApartBelowTheHeader) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"rotate_puzzle_1", "switch_puzzle_1"}) {
        SCOPED_TRACE(workId);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(4))) << player.Failure();
        player.Step(60);
        const auto shoot = [&](const std::string& stage) {
            player.Step(45);
            window->Device().ReadBackBuffer().WritePng(
                (TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_" + stage + ".png")).string());
        };
        auto* work = TilePuzzleFinder::Controller(player.TaskRoot());
        ASSERT_NE(work, nullptr);
        shoot("start");
        const auto tap = [&](Platform::Node* node) {
            Platform::UITestInput::Tap(node);
            player.Step(2);
            player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 200000, "the move to end");
        };
        // Unsolving moves up to the retry button's count: the first tile turned, or the first two swapped
        // (mission 4 turns three tiles or more and scrambles with two swaps or more, so neither solves).
        for (int k = 0; k < work->RetryButtonCount(); ++k) {
            tap(work->Tiles()[0]->GetNode());
            if (!work->IsRotate()) tap(work->Tiles()[1]->GetNode());
        }
        ASSERT_TRUE(player.TaskRoot() && TilePuzzleFinder::Controller(player.TaskRoot()) == work) << "still on the task";
        work->Retry();
        if (!work->IsRotate()) tap(work->Tiles()[0]->GetNode());
        const TestSupport::ScreenBox area{{0.0f, 0.0f}, {1920.0f, 880.0f}};
        TestSupport::ScreenBox board, retry;
        for (auto* tile : work->Tiles()) {
            const auto box = TestSupport::BoxOf(tile->SpriteRenderer()->GetNode());
            board.Add(box.min);
            board.Add(box.max);
        }
        Platform::Node* button = work->RetryButton()->GetNode();
        for (int c = 0; c < button->ChildCount(); ++c) {
            const auto box = TestSupport::BoxOf(button->GetChild(c));
            if (!box.IsEmpty()) retry.Add(box.min), retry.Add(box.max);
        }
        const auto sample = TestSupport::BoxOf(work->Sample()->GetNode());
        for (const auto& box : {board, sample, retry}) EXPECT_TRUE(area.Holds(box)) << box;
        EXPECT_FALSE(board.Overlaps(sample));
        EXPECT_FALSE(board.Overlaps(retry));
        EXPECT_FALSE(sample.Overlaps(retry));
        shoot("retry");
        if (!work->IsRotate()) tap(work->Tiles()[0]->GetNode());
        const std::vector<Platform::Node*> solving = TilePuzzleFinder::SolvingTaps(player.TaskRoot());
        ASSERT_FALSE(solving.empty());
        for (size_t k = 0; k + 1 < solving.size(); ++k) tap(solving[k]);
        Platform::UITestInput::Tap(solving.back());
        player.Step(20);
        shoot("solved");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

// The fit works headless in their host at 1920 x 1080: the screen after its play-in and again once every hole
// took its piece (the picture whole, its name shown); the frames are written to $MYPROJECT_WORK_SHOTS (else the
// test's data folder) to be looked at.
#include <memory>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/HoleFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/SpriteCardHoles.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(FitPuzzleShot, AtStartAndSolved) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (const auto& [workId, mission] : {std::pair<std::string, int>{"fit_puzzle_2", 1}, {"fit_puzzle_2", 10}, {"fit_sprite_1", 1},
                                                    {"fit_sprite_1", 6}, {"fit_sprite_1", 10}, {"fit_wired_sprite_1", 1},
                                                    {"fit_wired_sprite_1", 10}}) {
        const std::string name = workId + "_" + std::to_string(mission);
        SCOPED_TRACE(name);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(90);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (name + "_start.png")).string());
        const WorkPlayerSupport::Moves moves = WorkPlayerSupport::RightHoleMoves(SpriteCardHoles::OfFitPanels(), player.TaskRoot());
        ASSERT_FALSE(moves.empty());
        for (const auto& [card, hole] : moves) {
            Platform::UITestInput::DragTo(card, hole, 10);
            player.Step(40);
        }
        player.Step(60);
        window->Device().ReadBackBuffer().WritePng((folder / (name + "_solved.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

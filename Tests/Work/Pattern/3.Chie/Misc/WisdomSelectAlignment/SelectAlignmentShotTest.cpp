// The select-alignment works headless in their host at 1920 x 1080: each screen after its play-in and
// again once answered right; the frames are written to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <memory>
#include <string>
#include <utility>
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
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSamePosition/SamePositionFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectAlignment/SelectAlignmentFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectPart/SelectPartFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectShadow/SelectShadowFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Passing means that each work opened and offered a right answer to act on. The pictures
// themselves are not compared with anything, and the miss count is not checked.
TEST(SelectAlignmentShot, EachScreenAtStartAndSolved) {
    // One window serves all the works; each shot is read from its device's back buffer, so it must
    // outlive both loops.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    // These finders share one signature, a single node to tap, which lets one loop drive them all.
    const std::pair<std::string, Platform::Node* (*)(Platform::Node*, bool)> works[] = {
        {"wisdom_select_alignment_1", &SelectAlignmentFinders::SameOrDifferent},
        {"wisdom_select_alignment_2", &SelectAlignmentFinders::SameOrder},
        {"wisdom_same_sprite_2", &SelectAlignmentFinders::AllThings},
        {"wisdom_same_sprite_1", &SelectAlignmentFinders::MissingThing},
        {"wisdom_select_part_1", &SelectPartFinders::Part},
    };
    for (const auto& [workId, answer] : works) {
        SCOPED_TRACE(workId);
        // A fresh player for each work, so no screen or count carries over from the one before.
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(9))) << player.Failure();
        // The play-in has to run before the first shot, and the finder below needs the panels on
        // screen, since it returns nullptr without them.
        player.Step(90);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_start.png")).string());
        Platform::Node* right = answer(player.TaskRoot(), true);
        ASSERT_TRUE(right);
        Platform::UITestInput::Tap(right);
        // Gives the screen time to react to the tap, so that the second shot shows the answered
        // state.
        player.Step(40);
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_solved.png")).string());
    }
    // The drag works are answered card by card, each right card onto its place.
    using Moves = std::vector<std::pair<Platform::Node*, Platform::Node*>> (*)(Platform::Node*, bool);
    // A separate table because these finders return a list of card and place pairs instead of one
    // node.
    const std::pair<std::string, Moves> dragWorks[] = {
        {"wisdom_select_shadow_2", &SelectShadowFinders::Moves},
        {"wisdom_same_position_2", &SamePositionFinders::Moves},
    };
    for (const auto& [workId, moves] : dragWorks) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(9))) << player.Failure();
        player.Step(90);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_start.png")).string());
        const auto right = moves(player.TaskRoot(), true);
        // With an empty list the loop below would drag nothing and the shot named solved would
        // show an untouched screen.
        ASSERT_FALSE(right.empty());
        for (const auto& [card, place] : right) {
            // Waits for taps to be free before each drag, as the previous card may still hold the
            // block. The wait ends after 600 steps at the latest, so a block that stays cannot
            // hang the test.
            for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
            Platform::UITestInput::DragTo(card, place, 10);
            // Lets the dropped card come to rest before the next drag or the final shot.
            player.Step(45);
        }
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_solved.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

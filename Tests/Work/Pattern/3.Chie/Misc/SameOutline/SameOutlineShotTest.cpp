// The fit-the-frame works headless in their host at 1920 x 1080: each screen after its play-in, once answered right and
// after the right answer's slide; the frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/OutlineSame/OutlineSameFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Plays mission 3 of each work and writes three frames of it, named after the work, such as
// same_outline_1_start.png. The frames are not compared with anything; the test fails only when a
// work cannot be opened or answered.
TEST(SameOutlineShot, EachScreenAtStartAnsweredAndSlid) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    // Each work is paired with the function that makes its finder, since one is answered by a tap
    // and the other by a drag.
    const std::pair<std::string, WorkPlayerSupport::AnswerFinder (*)()> works[] = {
        {"same_outline_1", &OutlineSameFinders::Buttons},
        {"same_outline_2", &OutlineSameFinders::Drag},
    };
    for (const auto& [workId, finder] : works) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(3))) << player.Failure();
        // Gives the play-in 90 steps to finish before the first frame is taken.
        player.Step(90);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_start.png")).string());
        const WorkPlayerSupport::AnswerFinder answer = finder();
        // A finder with a right function only names the node, and the tap is made here. Otherwise
        // its answer function carries out the whole answer itself, with true asking for the right
        // one.
        if (answer.right) {
            Platform::Node* right = answer.right(player.TaskRoot());
            ASSERT_TRUE(right);
            Platform::UITestInput::Tap(right);
        } else {
            ASSERT_TRUE(answer.answer(player, player.TaskRoot(), true));
        }
        player.Step(20);
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_answered.png")).string());
        // With the 20 steps before, this frame is taken 80 steps after the answer.
        player.Step(60);
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_slid.png")).string());
    }
}

}  // namespace
}  // namespace MyProject

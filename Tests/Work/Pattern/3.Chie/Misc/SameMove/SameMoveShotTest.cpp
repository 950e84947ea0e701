// The same-motion works headless in their host at 1920 x 1080: each screen while its pictures move and
// again once answered right; the frames are written to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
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
#include "Tests/Work/Pattern/3.Chie/Misc/SameMove/SameMoveFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The nodes a right answer taps: the pictures of the group of that size, or the button saying whether
// the two sides move alike.
std::vector<Platform::Node*> RightTaps(Platform::Node* task, const std::vector<int>& groups, int groupSize) {
    if (groupSize == 0) return {task->Find(groups.size() == 2 && groups[1] == 0 ? "Answers/Same" : "Answers/Different")};
    const std::vector<Platform::Node*> buttons = SameMoveFinders::Buttons(task);
    std::vector<Platform::Node*> taps;
    for (size_t i = 0; i < groups.size() && i < buttons.size(); ++i)
        if (std::count(groups.begin(), groups.end(), groups[i]) == groupSize) taps.push_back(buttons[i]);
    return taps;
}

TEST(SameMoveShot, EachScreenMovingAndSolved) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const std::pair<std::string, int> works[] = {{"same_move_1", 1}, {"same_move_2", 0}, {"same_move_3", 2}};
    for (const auto& [workId, groupSize] : works) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(9))) << player.Failure();
        const std::vector<int> groups = SameMoveFinders::MotionGroups(player, player.TaskRoot());
        ASSERT_FALSE(groups.empty());
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_moving.png")).string());
        const std::vector<Platform::Node*> taps = RightTaps(player.TaskRoot(), groups, groupSize);
        ASSERT_FALSE(taps.empty());
        for (Platform::Node* tap : taps) {
            ASSERT_TRUE(tap);
            Platform::UITestInput::Tap(tap);
            player.Step(20);
        }
        player.Step(20);
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_solved.png")).string());
    }
}

}  // namespace
}  // namespace MyProject

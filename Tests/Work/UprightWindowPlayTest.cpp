// Works whose answer a finger gives at a size read off the screen, played as on a phone held upright:
// a number written across the sheet, the clock's minute hand turned, the long number line dragged.
// Each window shows the sheet at another scale from the playable-works table's two.
#include <algorithm>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(UprightWindowPlay, MissionOnePlaysToTheClearWithAFinger) {
    const char* const works[] = {"number_decompose_15", "clock_hand_1", "clock_adjust_1", "clock_minute_hand_1", "number_hundred_4"};
    const WorkPlayerSupport::WorkPlayer::Device windows[] = {{Platform::PointerDevice::Touch, 420, 800},
                                                             {Platform::PointerDevice::Touch, 720, 1280}};
    const std::vector<std::string> ids = ShippedWorkIds();
    Platform::Log::SetEcho(false);
    for (const char* workId : works) {
        const auto found = std::find(ids.begin(), ids.end(), workId);
        ASSERT_NE(found, ids.end()) << workId << " is not on the menu";
        for (const auto& window : windows) {
            SCOPED_TRACE(std::string(workId) + " at " + std::to_string(window.width) + "x" + std::to_string(window.height));
            WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
            // The table's first row is the tests' own work.
            const PlayableWork work = PlayableWorkAt(static_cast<size_t>(found - ids.begin()) + 1);
            ASSERT_EQ(work.workId, workId);
            ASSERT_NE(work.finder, nullptr) << work.unanswered;
            player.PlayAs(window);
            WorkPlayerSupport::PlayOptions options;
            options.sceneName = work.sceneName;
            const auto result = player.Play(WorkId(workId), MissionNumber(1), work.finder(), {0, 1, 0, 0, 0}, options);
            EXPECT_EQ(result.failure, "");
            EXPECT_EQ(result.workResult, work.oneWrongResult);
            EXPECT_EQ(result.storedPlayLogs, 1);
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

/*
 * Plays the tests' choice work through all five tasks and checks the grade, what is stored and
 * where the child goes afterwards. One test covers the return to mission select at several miss
 * counts, the other the return through a clear callback. Both turn the log echo off for the play
 * and on again at the end.
 */
#include <gtest/gtest.h>
#include <array>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Platform/Core/Log.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using WorkPlayerSupport::PlayResult;
using WorkPlayerSupport::WorkPlayer;

TEST(TestChoiceWorkPlay, MissionOneIsGradedByItsMissesStoredAndLeftForMissionSelect) {
    struct Case {
        const char* what;
        std::array<int, 5> misses;
        int missCount;
        WorkResult grade;
    };
    // Each entry of misses is the number of wrong answers on one task, and missCount is their sum:
    // 2 + 0 + 1 + 0 + 2 gives 5.
    const Case cases[] = {
        {"all right", {0, 0, 0, 0, 0}, 0, WorkResult::AllCorrect},
        {"two misses on two tasks", {1, 0, 0, 1, 0}, 2, WorkResult::FewMistakes},
        {"five misses", {2, 0, 1, 0, 2}, 5, WorkResult::ManyMistakes},
    };
    Platform::Log::SetEcho(false);
    for (const Case& c : cases) {
        // A new player for each case: the checks below expect one play log and a play count of 1
        // every time.
        WorkPlayer player(TestWork::AllContents());
        const PlayResult result = player.Play(WorkId(TestWork::TEST_WORK_ID), MissionNumber(1), TestWork::Finder(), c.misses);
        EXPECT_EQ(result.failure, "") << c.what;
        EXPECT_EQ(result.missCount, c.missCount) << c.what;
        EXPECT_EQ(result.workResult, c.grade) << c.what;
        EXPECT_EQ(result.storedPlayLogs, 1) << c.what;
        EXPECT_TRUE(result.storedCompleted) << c.what;
        EXPECT_EQ(result.storedPlayCount, 1) << c.what;
        // An ASSERT, because the next lines read through missionSelect, which needs a load to have
        // happened.
        ASSERT_EQ(result.missionSelectLoads, 1) << c.what;
        EXPECT_EQ(result.missionSelect->WorkId().Value(), TestWork::TEST_WORK_ID) << c.what;
        EXPECT_EQ(result.missionSelect->ClearMissionNumber(), MissionNumber(1)) << c.what;
        EXPECT_EQ(result.clearCallbacks, 0) << c.what;
    }
    Platform::Log::SetEcho(true);
}

TEST(TestChoiceWorkPlay, AClearCallbackTakesTheChildBackInsteadOfMissionSelect) {
    Platform::Log::SetEcho(false);
    WorkPlayer player(TestWork::AllContents());
    WorkPlayerSupport::PlayOptions options;
    // Without this option the same work ends in one mission select load and no callback, as the
    // test above checks.
    options.withClearCallback = true;
    const PlayResult result = player.Play(WorkId(TestWork::TEST_WORK_ID), MissionNumber(2), TestWork::Finder(), {0, 0, 0, 0, 0}, options);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.clearCallbacks, 1);
    EXPECT_EQ(result.missionSelectLoads, 0);
    EXPECT_EQ(result.storedPlayLogs, 1) << "the play log does not depend on the return";
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject

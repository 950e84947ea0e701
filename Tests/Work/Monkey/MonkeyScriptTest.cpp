#include <gtest/gtest.h>
#include <latch>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/TaskScheduler.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WorkerActivity.h"
#include "Tests/Monkey/MonkeyScript.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::Monkey {
namespace {

constexpr glm::vec2 kScreen{1024.0f, 768.0f};

std::vector<std::string> Lines(uint64_t seed, int count) {
    Script script(seed, kScreen);
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) lines.push_back(Describe(script.Next()));
    return lines;
}

// A failing run is replayed from its seed: the same seed must give the same actions, number for number.
TEST(MonkeyScript, TheSameSeedGivesTheSameActionsAndAnotherSeedOthers) {
    EXPECT_EQ(Lines(WorkSeed(7, "gomoku_1"), 500), Lines(WorkSeed(7, "gomoku_1"), 500));
    EXPECT_NE(Lines(WorkSeed(7, "gomoku_1"), 50), Lines(WorkSeed(8, "gomoku_1"), 50));
    EXPECT_NE(Lines(WorkSeed(7, "gomoku_1"), 50), Lines(WorkSeed(7, "gomoku_2"), 50));
}

bool OnScreen(glm::vec2 p) { return p.x >= 0.0f && p.y >= 0.0f && p.x <= kScreen.x - 1.0f && p.y <= kScreen.y - 1.0f; }
bool OnEdge(glm::vec2 p) { return p.x == 0.0f || p.y == 0.0f || p.x == kScreen.x - 1.0f || p.y == kScreen.y - 1.0f; }

// The inputs that broke the recogniser and the writing works must really be sent: every kind comes,
// and the degenerate strokes are as degenerate as their names say.
TEST(MonkeyScript, EveryKindComesAndEachHasTheShapeItNames) {
    Script script(WorkSeed(1, "number_addition_carry_up_10"), kScreen);
    std::map<ActionKind, int> seen;
    for (int k = 0; k < 5000; ++k) {
        const Action action = script.Next();
        ++seen[action.kind];
        const std::string line = Describe(action);
        for (const auto& stroke : action.strokes)
            for (const glm::vec2& p : stroke) ASSERT_TRUE(OnScreen(p)) << line;
        switch (action.kind) {
            case ActionKind::Dot:
            case ActionKind::OnePointStroke:
                ASSERT_EQ(action.strokes.size(), 1u) << line;
                EXPECT_EQ(action.strokes[0].size(), 1u) << line;
                break;
            case ActionKind::TwoSamePoints:
            case ActionKind::ManySamePoints:
                ASSERT_EQ(action.strokes.size(), 1u) << line;
                EXPECT_EQ(action.strokes[0].size(), action.kind == ActionKind::TwoSamePoints ? 2u : 100u) << line;
                for (const glm::vec2& p : action.strokes[0]) EXPECT_EQ(p, action.strokes[0][0]) << line;
                break;
            case ActionKind::WritingWithDot:
                ASSERT_GE(action.strokes.size(), 2u) << line;
                EXPECT_EQ(action.strokes.back().size(), 1u) << line;
                break;
            case ActionKind::EdgePress:
            case ActionKind::FastStroke:
                for (const glm::vec2& p : action.strokes[0]) EXPECT_TRUE(OnEdge(p)) << line;
                break;
            case ActionKind::LongStroke: EXPECT_GE(action.strokes[0].size(), 200u) << line; break;
            default: break;
        }
    }
    for (int kind = static_cast<int>(ActionKind::Tap); kind <= static_cast<int>(ActionKind::Wait); ++kind)
        EXPECT_GT(seen[static_cast<ActionKind>(kind)], 0) << KindName(static_cast<ActionKind>(kind)) << " never comes";
}

// What a stretch of actions leaves: each row is {frames, blocked, workers busy, wall seconds}.
struct Step {
    int frames;
    bool blocked;
    bool workersBusy;
    double wall;
};

TEST(StuckTaps, AMinuteOfRefusedFramesCountsOnlyWhileNoWorkerHoldsIt) {
    constexpr int kMinute = StuckTaps::kMinuteOfFrames;
    constexpr double kPatience = StuckTaps::kWorkerPatienceSeconds;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool stuck;
    };
    const std::vector<Case> cases = {
        {"refused for a minute of frames, nothing on a worker", {{kMinute, true, false, 0}, {1, true, false, 0}}, true},
        {"exactly a minute is not yet stuck", {{kMinute, true, false, 0}}, false},
        {"a tap taken in between starts the count again", {{kMinute, true, false, 0}, {1, false, false, 0}, {kMinute, true, false, 0}}, false},
        {"a minute of frames while a picture loads on a worker", {{kMinute, true, true, 0}, {kMinute, true, true, 0.1}}, false},
        {"only the frames after the workers are done count", {{kMinute, true, true, 0}, {kMinute / 2, true, false, 0.1}}, false},
        {"a stretch both before and after a load adds up", {{kMinute / 2, true, false, 0}, {kMinute, true, true, 0.1}, {kMinute / 2 + 1, true, false, 0.2}}, true},
        {"workers busy for a minute of wall clock no longer excuse it",
         {{kMinute, true, true, 0}, {kMinute, true, true, kPatience - 1}, {kMinute + 1, true, true, kPatience}}, true},
        {"the patience starts again with the next busy stretch",
         {{10, true, true, 0}, {10, true, false, kPatience / 2}, {kMinute, true, true, kPatience}, {kMinute, true, true, kPatience + 1}}, false},
    };
    for (const Case& c : cases) {
        StuckTaps stuck;
        for (const Step& s : c.steps) stuck.Add(s.frames, s.blocked, s.workersBusy, s.wall);
        EXPECT_EQ(stuck.IsStuck(), c.stuck) << c.what;
    }
}

Platform::Task<> SetsUpBehindAWorker(std::latch& loaded) {
    // A right answer holds its block while the next task sets up; the set-up waits for a picture
    // decoded on a worker.
    auto block = TapBlocker::Block("test.SetupBehindAWorker");
    auto main = Platform::SwitchToMainThread();
    co_await Platform::SwitchToThreadPool();
    loaded.wait();
    co_await main;
}

Platform::Task<> SetsUpForever(Platform::TaskCompletionSource<> never) {
    auto block = TapBlocker::Block("test.SetupForever");
    co_await never.GetTask();
}

// The random-input run steps frames far faster than a loaded machine decodes a picture: a load
// that spans more than a minute of frames, with taps refused, is no frozen screen. A wait that
// never ends still is.
TEST(StuckTaps, ALoadOnAWorkerSpanningAMinuteOfFramesIsNotAFreeze) {
    Platform::Engine engine;
    {
        std::latch loaded(1);
        // A failed check leaves the test early: the worker is let go all the same.
        struct Release {
            std::latch& latch;
            bool done = false;
            void Now() {
                if (!std::exchange(done, true)) latch.count_down();
            }
            ~Release() { Now(); }
        } release{loaded};
        Platform::Task<> setup = SetsUpBehindAWorker(loaded);
        StuckTaps stuck;
        int refused = 0;
        // The picture arrives only once far more than a minute of frames has gone by.
        for (; refused <= 2 * StuckTaps::kMinuteOfFrames; ++refused) {
            engine.Step();
            stuck.Add(1, TapBlocker::IsBlock(), Platform::PendingWorkerJobs() > 0, 0);
            ASSERT_FALSE(stuck.IsStuck()) << "after " << refused << " frames behind the worker";
        }
        EXPECT_TRUE(TapBlocker::IsBlock());
        release.Now();
        ASSERT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 10));
        EXPECT_FALSE(TapBlocker::IsBlock());
        stuck.Add(1, TapBlocker::IsBlock(), Platform::PendingWorkerJobs() > 0, 0);
        EXPECT_FALSE(stuck.IsStuck());
    }
    // The released job's worker may still count as pending for a while after its result came back.
    ASSERT_TRUE(engine.RunUntil([] { return Platform::PendingWorkerJobs() == 0; }, TestSupport::kWorkerWaitFrames));
    {
        Platform::TaskCompletionSource<> never;
        Platform::Task<> setup = SetsUpForever(never);
        StuckTaps stuck;
        int frames = 0;
        while (!stuck.IsStuck() && frames <= 2 * StuckTaps::kMinuteOfFrames) {
            engine.Step();
            ++frames;
            stuck.Add(1, TapBlocker::IsBlock(), Platform::PendingWorkerJobs() > 0, 0);
        }
        EXPECT_TRUE(stuck.IsStuck());
        EXPECT_EQ(frames, StuckTaps::kMinuteOfFrames + 1);
        never.TrySetResult();
        engine.Step();
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

}  // namespace
}  // namespace MyProject::Monkey

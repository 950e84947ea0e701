/*
 * Measures waits in frames: the tests start small coroutines, step an Engine and check in which
 * frame, and at which point of it, they resume. The expected figures rest on a step of 1/60 s,
 * scaled by Time::SetTimeScale where a case asks for it. Component callbacks start waits from
 * inside a frame or mark the order of the update passes. The thread tests move coroutines to a
 * worker and back, where the way home leads through the frame loop or, at the end, through engine
 * shutdown.
 */
#include <chrono>
#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskScheduler.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WorkerActivity.h"
#include "../Core/CoreTestSupport.h"

using namespace Platform;
using Lines = std::vector<std::string>;

namespace {

// Steps until the task is done; the number of frames it took.
int FramesUntilDone(Engine& engine, const Task<>& t, int limit = 1000) {
    int frames = 0;
    // The limit keeps a wait that does not finish from hanging the run; the count returned is then
    // the limit and fails the caller's comparison.
    while (!t.IsCompleted() && frames < limit) {
        engine.Step();
        ++frames;
    }
    return frames;
}

Task<> AwaitNextFrame(int& resumedAt) {
    co_await NextFrame();
    resumedAt = Time::frameCount();
}
Task<> AwaitDelay(int ms, bool ignoreTimeScale = false) { co_await Delay(ms, ignoreTimeScale); }
Task<> AwaitDelaySeconds(double s) { co_await DelaySeconds(s); }
Task<> AwaitDelayFrame(int frames) { co_await DelayFrame(frames); }
Task<> AwaitUntil(std::function<bool()> p, PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    co_await WaitUntil(std::move(p), timing);
}
Task<> AwaitWhile(std::function<bool()> p) { co_await WaitWhile(std::move(p)); }

}  // namespace

TEST(Waits, NextFrameCompletesAtTheNextFrameNotTheSameOne) {
    CoreTest::Journal journal;
    Engine engine;
    int fromOutside = -1;
    Task<> outside = AwaitNextFrame(fromOutside);
    engine.Step();
    EXPECT_EQ(fromOutside, 1);

    // Started inside a frame, before that frame's task pass: still waits for the next frame.
    int fromUpdate = -1;
    Task<> inside;
    Node::Create("n")->AddComponent<CoreTest::Recorder>(journal, "r", [&](CoreTest::Recorder&, std::string_view ev) {
        // Runs in the Update pass of frame 2, and the Valid check makes sure only one wait is
        // started. The task pass of that same frame must pass it over, so it resumes in frame 3.
        if (ev == "Update" && !inside.Valid()) inside = AwaitNextFrame(fromUpdate);
    });
    engine.Step();
    EXPECT_EQ(fromUpdate, -1);
    engine.Step();
    EXPECT_EQ(fromUpdate, 3);
}

TEST(Waits, DelayCountsScaledTimeFromTheNextFrame) {
    struct Case { int ms; float timeScale; bool ignoreTimeScale; int frames; };
    // The count is the delay divided by 16.67 ms times the scale, rounded up, and at least 1. So
    // 250 ms takes 15 frames, 17 ms takes 2, 250 ms at scale 2 comes to 7.5 and takes 8, and 0 ms
    // still takes 1. In the last case game time stands still, and only the unscaled clock lets the
    // delay end.
    for (const Case& c : {Case{250, 1, false, 15}, Case{16, 1, false, 1}, Case{17, 1, false, 2}, Case{0, 1, false, 1},
                          Case{1000, 1, false, 60}, Case{250, 0.5f, false, 30}, Case{250, 2, false, 8},
                          Case{250, 0.5f, true, 15}, Case{100, 0, true, 6}}) {
        Engine engine;
        engine.Step(3);  // the clock's starting point does not matter
        Time::SetTimeScale(c.timeScale);
        Task<> t = AwaitDelay(c.ms, c.ignoreTimeScale);
        EXPECT_EQ(FramesUntilDone(engine, t), c.frames)
            << c.ms << " ms at scale " << c.timeScale << (c.ignoreTimeScale ? " unscaled" : "");
    }
}

TEST(Waits, DelayStartedInsideAFrameIgnoresThatFrame) {
    CoreTest::Journal journal;
    Engine engine;
    Task<> t;
    int startFrame = -1;
    Node::Create("n")->AddComponent<CoreTest::Recorder>(journal, "r", [&](CoreTest::Recorder&, std::string_view ev) {
        if (ev == "Update" && !t.Valid()) {
            startFrame = Time::frameCount();
            t = AwaitDelay(250);
        }
    });
    while (!t.Valid() || !t.IsCompleted()) engine.Step();
    // The same 15 frames as for a delay started between frames. Counting the time of the starting
    // frame as well would give 14.
    EXPECT_EQ(Time::frameCount() - startFrame, 15);
}

TEST(Waits, DelaySecondsAndDelayFrame) {
    Engine engine;
    Task<> half = AwaitDelaySeconds(0.5);
    EXPECT_EQ(FramesUntilDone(engine, half), 30);
    // Started only after the first wait is done, so its three frames are counted from there and
    // not from the engine's start.
    Task<> three = AwaitDelayFrame(3);
    EXPECT_EQ(FramesUntilDone(engine, three), 3);
    Task<> none = AwaitDelayFrame(0);
    EXPECT_TRUE(none.IsCompleted()) << "zero frames is no wait";
}

TEST(Waits, WaitUntilChecksOncePerPassOfItsLoopStep) {
    Engine engine;
    int calls = 0;
    bool flag = false;
    Task<> t = AwaitUntil([&] { ++calls; return flag; });
    EXPECT_EQ(calls, 0) << "the first check is at the loop step, not at the call";
    engine.Step(3);
    EXPECT_EQ(calls, 3);
    flag = true;
    engine.Step();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(calls, 4);
    engine.Step();
    EXPECT_EQ(calls, 4) << "no checks once done";

    // In the fixed step it is checked once per fixed update, several per frame at a high time scale.
    int fixedCalls = 0;
    Task<> fixed = AwaitUntil([&] { return ++fixedCalls == 4; }, PlayerLoopTiming::FixedUpdate);
    Time::SetTimeScale(2);
    // At scale 2 there are two fixed updates per frame, so two frames give the four checks after
    // which the condition holds.
    engine.Step(2);
    EXPECT_TRUE(fixed.IsCompleted());
    EXPECT_EQ(fixedCalls, 4);
}

TEST(Waits, WaitWhileWaitsForTheConditionToDrop) {
    Engine engine;
    bool busy = true;
    Task<> t = AwaitWhile([&] { return busy; });
    engine.Step(2);
    EXPECT_FALSE(t.IsCompleted());
    busy = false;
    engine.Step();
    EXPECT_TRUE(t.IsCompleted());
}

namespace {
Task<> Marks(Lines& log, const char* name, PlayerLoopTiming timing) {
    // The braces pass a default token, which does not fire, to reach the timing parameter behind
    // it.
    co_await NextFrame({}, timing);
    log.push_back(name);
}
// Notes its updates into a plain log so the order against tasks shows.
struct Mark : Component {
    // AddComponent creates the component without arguments, so the log is attached afterwards and
    // must be set before the first Step calls an update.
    Lines* log = nullptr;
    void Update() override { log->push_back("Update"); }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};
}  // namespace

TEST(Waits, EachTimingResumesAfterItsComponentPass) {
    Engine engine;
    Lines log;
    Node::Create("n")->AddComponent<Mark>()->log = &log;
    engine.Step();
    log.clear();
    // Started in the reverse of the order in which they should resume, so the expected log can
    // only come from the timings and not from the order of the calls.
    Task<> late = Marks(log, "task late", PlayerLoopTiming::LateUpdate);
    Task<> fixed = Marks(log, "task fixed", PlayerLoopTiming::FixedUpdate);
    Task<> update = Marks(log, "task update", PlayerLoopTiming::Update);
    engine.Step();
    EXPECT_EQ(log, (Lines{"Update", "task update", "FixedUpdate", "task fixed", "LateUpdate", "task late"}));
}

TEST(Waits, DelayInTheFixedStepCountsFixedSteps) {
    Engine engine;
    int resumedFixed = 0;
    struct Counter : Component {
        int* n;
        void FixedUpdate() override { ++*n; }
    };
    int fixedSteps = 0;
    Node::Create("n")->AddComponent<Counter>()->n = &fixedSteps;
    Time::SetTimeScale(3);  // three fixed steps per frame
    // A static function with parameters keeps the references in the coroutine frame. The captures
    // of a lambda coroutine would live in the lambda object, which can be gone by the time it
    // resumes.
    struct Run {
        static Task<> Go(int& steps, int& at) {
            co_await Delay(100, false, PlayerLoopTiming::FixedUpdate);
            // Read at the moment of resumption, so fixed steps that run later in the stepped
            // frames do not change the 6.
            at = steps;
        }
    };
    Task<> t = Run::Go(fixedSteps, resumedFixed);
    engine.Step(3);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(resumedFixed, 6) << "100 ms of game time is six fixed steps of 1/60 s";
}

// Threads -----------------------------------------------------------------------------------------

namespace {
Task<> Hops(std::thread::id& worker, std::thread::id& back, std::atomic<bool>& onWorker) {
    // Created on the main thread but awaited on the worker. It must judge the current thread when
    // awaited; deciding at creation would find no switch needed and leave the rest on the worker.
    auto main = SwitchToMainThread();
    co_await SwitchToThreadPool();
    worker = std::this_thread::get_id();
    onWorker = true;
    co_await main;
    back = std::this_thread::get_id();
}
// Ends without switching back, so its completion happens on a worker. Bringing the awaiter back to
// the main thread is left to the task itself.
Task<int> EndsOnWorker() {
    co_await SwitchToThreadPool();
    co_return 42;
}
Task<> AwaitsWorkerEnd(std::thread::id& resumedOn, int& value) {
    value = co_await EndsOnWorker();
    resumedOn = std::this_thread::get_id();
}
}  // namespace

TEST(Waits, SwitchingThreadsComesBackThroughTheFrameLoop) {
    Engine engine;
    std::thread::id worker, back;
    std::atomic<bool> onWorker{false};
    Task<> t = Hops(worker, back, onWorker);
    ASSERT_TRUE(engine.RunUntil([&] { return t.IsCompleted(); }, 1'000'000));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(back, std::this_thread::get_id());
    EXPECT_TRUE(onWorker);
}

// A frame bound runs out long before a slow worker job ends; the wait goes on while the job is busy,
// and a wait on nothing a worker does still ends at its bound.
TEST(Waits, RunUntilOutlastsItsFrameBoundOnlyWhileWorkersAreBusy) {
    Engine engine;
    // Holds the job until the count of pending jobs has been read; otherwise a fast worker could
    // finish first and the count might be 0.
    std::latch release(1);
    std::atomic<bool> done{false};
    engine.Scheduler().RunOnWorker([&] {
        release.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        done = true;
    });
    EXPECT_GT(PendingWorkerJobs(), 0);
    release.count_down();
    EXPECT_TRUE(engine.RunUntil([&] { return done.load(); }, 1)) << "the job was still running at the bound";
    // The job counts as finished a moment after it sets its flag.
    for (int i = 0; i < 1000 && PendingWorkerJobs() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(PendingWorkerJobs(), 0);
    int steps = 0;
    // The condition counts its own checks and would hold only after 1000 of them, so a false
    // result means the frame bound ended the wait.
    EXPECT_FALSE(engine.RunUntil([&] { return ++steps > 1000; }, 10));
    EXPECT_LE(steps, 15) << "with no worker busy the bound holds, give or take the frames that hand results back";
}

TEST(Waits, SwitchToMainThreadOnTheMainThreadDoesNotWait) {
    Engine engine;
    struct Run {
        static Task<> Go() { co_await SwitchToMainThread(); }
    };
    Task<> t = Run::Go();
    // No Step has run: already being on the right thread, the coroutine goes straight on to its
    // end.
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Waits, TaskEndingOnAWorkerResumesItsAwaiterOnTheMainThread) {
    for (int i = 0; i < 50; ++i) {  // the race between worker and main thread needs a few tries to show
        Engine engine;
        std::thread::id resumedOn;
        int value = 0;
        Task<> t = AwaitsWorkerEnd(resumedOn, value);
        ASSERT_TRUE(engine.RunUntil([&] { return t.IsCompleted(); }, 1'000'000));
        EXPECT_EQ(value, 42);
        EXPECT_EQ(resumedOn, std::this_thread::get_id());
    }
}

namespace {
// Logs when the coroutine frame is destroyed, which shows that shutdown did not leak it.
struct Released {
    Lines& log;
    ~Released() { log.push_back("scope released"); }
};
Task<> BackFromWorker(std::latch& go, Lines& log, std::thread::id& resumedOn) {
    Released scope{log};
    co_await SwitchToThreadPool();
    go.wait();  // held on the worker until the engine is going down
    co_await SwitchToMainThread();
    resumedOn = std::this_thread::get_id();
    log.push_back("back on main");
}
}  // namespace

TEST(Waits, ShutdownWaitsForWorkersAndResumesWhatTheyHandBack) {
    // The log, the thread id and the latch are declared outside the engine's block because the
    // coroutine still uses them while the engine is being destroyed.
    Lines log;
    std::thread::id resumedOn;
    std::latch go{1};
    {
        Engine engine;
        BackFromWorker(go, log, resumedOn).Forget();
        engine.Step();
        // Released just before the engine goes, with no further Step. Only the engine's destructor
        // can now resume the coroutine on the main thread, so it has to wait for the worker and
        // then run what the worker handed back.
        go.count_down();
    }
    EXPECT_EQ(log, (Lines{"back on main", "scope released"}));
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

/*
 * Tests the life of a task: it runs from the call to its first unfinished wait, then keeps a
 * result, failure or cancellation for whoever awaits or reads it. Small coroutines serve as
 * fixtures, driven either by engine.Step or by completing a TaskCompletionSource by hand, which
 * resumes its waiters on the spot. Tests of failures that nobody observes install a FailureSink,
 * which redirects the shared failure handler into a static list. The sink is declared before the
 * engine so that it is still in place while the engine shuts down and unwinds what is left
 * waiting.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/TaskScheduler.h"
#include "Platform/Tasks/Waits.h"

using namespace Platform;
using Lines = std::vector<std::string>;

namespace {

// Collects what reaches the unobserved-failure handler during one test.
struct FailureSink {
    // The handler is a plain function with no object to write to, so the list is a static that
    // outlives each sink.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }
    static void Handle(std::exception_ptr e) {
        try {
            // An exception_ptr cannot be inspected directly; rethrowing it is the way to reach the
            // message.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            Seen().push_back(ex.what());
        }
    }
    // The handler found at construction, put back by the destructor so that one test's sink does
    // not leak into the next.
    TaskFailures::Handler previous;
    // The list survives from test to test, so each sink has to start by emptying it.
    FailureSink() : previous(TaskFailures::SetHandler(&Handle)) { Seen().clear(); }
    ~FailureSink() {
        TaskFailures::SetHandler(previous);
        // Switched off unconditionally, so a test that turns reporting of cancellations on need
        // not undo it, even when it leaves early.
        TaskFailures::SetPropagateCancellation(false);
    }
};

Task<int> Value(int v) { co_return v; }

Task<> Steps(Lines& log) {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("after frame");
}

Task<int> AddAfterFrame(int a, int b) {
    co_await NextFrame();
    co_return a + b;
}

Task<int> Throws(std::string message) {
    throw std::runtime_error(message);
    // Unreachable, but it makes this function a coroutine. Without it the exception would leave
    // the call itself instead of being stored in the returned task.
    co_return 0;
}

// The message is taken by value and so lives in the coroutine frame. A reference to the caller's
// temporary would dangle after the wait.
Task<> ThrowsAfterFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task<> CanceledAfterFrame() {
    co_await NextFrame();
    throw OperationCanceledException();
}

Task<> AwaitsCompleted(Lines& log) {
    log.push_back("outer begin");
    int v = co_await Value(41);
    log.push_back("inner gave " + std::to_string(v));
    v += co_await Value(1);
    log.push_back("sum " + std::to_string(v));
}

Task<std::string> Catches(Task<int> inner) {
    try {
        co_await inner;
        co_return "no failure";
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
}

Task<std::unique_ptr<int>> MoveOnly(int v) {
    co_await NextFrame();
    co_return std::make_unique<int>(v);
}

}  // namespace

TEST(TaskBasics, RunsAtOnceToItsFirstWait) {
    Engine engine;
    Lines log;
    Task<> t = Steps(log);
    EXPECT_EQ(log, Lines{"begin"});
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_EQ(t.Status(), TaskStatus::Pending);
    engine.Step();
    EXPECT_EQ(log, (Lines{"begin", "after frame"}));
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Status(), TaskStatus::Succeeded);
}

TEST(TaskBasics, AwaitingCompletedTasksContinuesSynchronously) {
    Engine engine;
    Lines log;
    Task<> t = AwaitsCompleted(log);
    EXPECT_TRUE(t.IsCompleted()) << "no frame was needed";
    EXPECT_EQ(log, (Lines{"outer begin", "inner gave 41", "sum 42"}));
    EXPECT_EQ(Time::frameCount(), 0);
}

TEST(TaskBasics, ResultsAndFailuresReachTheAwaiter) {
    Engine engine;
    Task<int> sum = AddAfterFrame(2, 3);
    Task<std::string> caught = Catches(Throws("boom"));
    EXPECT_EQ(caught.GetResult(), "caught boom") << "a failure before the first wait is kept for the awaiter";
    Task<std::string> caughtLater = Catches(AddAfterFrame(1, 1));
    // One frame serves both tasks: when AddAfterFrame finishes, its awaiter continues within the
    // same pass, so caughtLater needs no second Step.
    engine.Step();
    EXPECT_EQ(sum.GetResult(), 5);
    EXPECT_EQ(caughtLater.GetResult(), "no failure");

    Task<int> failed = Throws("direct");
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
    Task<> canceled = Tasks::FromCanceled();
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    EXPECT_THROW(canceled.GetResult(), OperationCanceledException);
}

TEST(TaskBasics, GetResultOfAPendingTaskThrows) {
    Engine engine;
    Task<int> t = AddAfterFrame(1, 2);
    // Reading too early throws instead of blocking, and it must leave the task intact, because the
    // same task delivers its 3 after the next frame.
    EXPECT_THROW(t.GetResult(), InvalidOperationException);
    engine.Step();
    EXPECT_EQ(t.GetResult(), 3);
}

TEST(TaskBasics, MoveOnlyResultsPassThrough) {
    Engine engine;
    Task<std::unique_ptr<int>> t = MoveOnly(7);
    engine.Step();
    // The result has to be moved out to the caller, since a unique_ptr cannot be copied.
    std::unique_ptr<int> p = t.GetResult();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, 7);
}

TEST(TaskBasics, CompletedFactoriesAreReady) {
    Engine engine;
    EXPECT_TRUE(Tasks::CompletedTask().IsCompleted());
    EXPECT_EQ(Tasks::FromResult(std::string("x")).GetResult(), "x");
    Task<> failed = Tasks::FromException(std::make_exception_ptr(std::logic_error("bad")));
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_THROW(failed.GetResult(), std::logic_error);
    EXPECT_EQ(Tasks::FromCanceled<int>().Status(), TaskStatus::Canceled);
    Task<> empty;
    EXPECT_TRUE(empty.IsCompleted()) << "an empty task counts as done";
}

// Unobserved failures -----------------------------------------------------------------------------

TEST(TaskFailures, ForgottenFailuresReachTheHandlerCancellationsDoNot) {
    FailureSink sink;
    Engine engine;
    ThrowsAfterFrame("late failure").Forget();
    CanceledAfterFrame().Forget();
    // This task has already failed when Forget is called, so it is reported right there. The one
    // forgotten two lines earlier is still waiting and reports only during the Step.
    Throws("early failure").Forget();
    EXPECT_EQ(FailureSink::Seen(), Lines{"early failure"});
    engine.Step();
    EXPECT_EQ(FailureSink::Seen(), (Lines{"early failure", "late failure"}));
}

TEST(TaskFailures, CancellationsAreReportedWhenAskedFor) {
    FailureSink sink;
    TaskFailures::SetPropagateCancellation(true);
    Engine engine;
    CanceledAfterFrame().Forget();
    engine.Step();
    EXPECT_EQ(FailureSink::Seen(), Lines{"The operation was canceled."});
}

TEST(TaskFailures, DroppedTasksReportLikeForgottenOnes) {
    FailureSink sink;
    Engine engine;
    { Task<> pending = ThrowsAfterFrame("dropped while running"); }
    { Task<int> done = Throws("dropped when done"); }
    // Dropping a finished task reports its failure at the closing brace. Dropping a running one
    // does not stop it: it goes on detached and reports when it fails in the next frame.
    EXPECT_EQ(FailureSink::Seen(), Lines{"dropped when done"});
    engine.Step();
    EXPECT_EQ(FailureSink::Seen(), (Lines{"dropped when done", "dropped while running"}));
}

TEST(TaskFailures, ObservedFailuresAreNotReported) {
    FailureSink sink;
    Engine engine;
    // The failure is consumed by the co_await inside Catches, so neither the inner task nor the
    // forgotten outer one has anything to report.
    Catches(Throws("seen")).Forget();
    {
        Task<int> t = Throws("read");
        // Reading the failure through GetResult counts as observing it, so the destructor at the
        // end of this block stays quiet.
        EXPECT_THROW(t.GetResult(), std::runtime_error);
    }
    Task<> assigned = ThrowsAfterFrame("replaced");
    assigned = Tasks::CompletedTask();  // dropping by assignment detaches the old task
    engine.Step();
    EXPECT_EQ(FailureSink::Seen(), Lines{"replaced"});
}

// Completion sources ------------------------------------------------------------------------------

namespace {
Task<> WaitFor(Task<int> t, Lines& log, std::string name) {
    int v = co_await t;
    log.push_back(name + " got " + std::to_string(v));
}
Task<> WaitForVoid(Task<> t, Lines& log) {
    // OperationCanceledException is itself a std::exception, so its handler has to come first, or
    // cancellations would be logged as failures.
    try {
        co_await t;
        log.push_back("done");
    } catch (const OperationCanceledException&) {
        log.push_back("canceled");
    } catch (const std::exception& e) {
        log.push_back(std::string("failed: ") + e.what());
    }
}
}  // namespace

TEST(TaskCompletionSourceTest, ContinuationsResumeInsideTrySetResult) {
    Engine engine;
    TaskCompletionSource<int> tcs;
    Lines log;
    Task<> a = WaitFor(tcs.GetTask(), log, "a");
    Task<> b = WaitFor(tcs.GetTask(), log, "b");
    log.push_back("before set");
    // Waiters are resumed one after another, in the order they began to wait, before this call
    // returns. Whoever completes a source must expect other code to run in the middle of the call.
    EXPECT_TRUE(tcs.TrySetResult(5));
    log.push_back("after set");
    EXPECT_EQ(log, (Lines{"before set", "a got 5", "b got 5", "after set"}));
    EXPECT_FALSE(tcs.TrySetResult(6));
    EXPECT_FALSE(tcs.TrySetCanceled());
    EXPECT_EQ(tcs.Status(), TaskStatus::Succeeded);
    Task<> late = WaitFor(tcs.GetTask(), log, "late");
    EXPECT_TRUE(late.IsCompleted()) << "a task taken after completion is ready";
    EXPECT_EQ(log.back(), "late got 5");
}

TEST(TaskCompletionSourceTest, FailuresAndCancellationsReachEveryWaiter) {
    Engine engine;
    struct Case { const char* name; std::function<bool(TaskCompletionSource<>&)> complete; const char* expected; TaskStatus status; };
    // The last row hands a cancellation in through TrySetException; it must end as Canceled, just
    // like TrySetCanceled, and not as Faulted.
    const Case cases[] = {
        {"result", [](TaskCompletionSource<>& t) { return t.TrySetResult(); }, "done", TaskStatus::Succeeded},
        {"cancel", [](TaskCompletionSource<>& t) { return t.TrySetCanceled(); }, "canceled", TaskStatus::Canceled},
        {"failure", [](TaskCompletionSource<>& t) { return t.TrySetException(std::make_exception_ptr(std::runtime_error("x"))); },
         "failed: x", TaskStatus::Faulted},
        {"cancel as exception",
         [](TaskCompletionSource<>& t) { return t.TrySetException(std::make_exception_ptr(OperationCanceledException())); },
         "canceled", TaskStatus::Canceled},
    };
    for (const Case& c : cases) {
        TaskCompletionSource<> tcs;
        Lines log;
        Task<> w1 = WaitForVoid(tcs.GetTask(), log);
        Task<> w2 = WaitForVoid(tcs.GetTask(), log);
        EXPECT_TRUE(c.complete(tcs)) << c.name;
        EXPECT_EQ(log, (Lines{c.expected, c.expected})) << c.name;
        EXPECT_EQ(tcs.Status(), c.status) << c.name;
        EXPECT_FALSE(c.complete(tcs)) << c.name << ": only the first completion counts";
    }
}

TEST(TaskCompletionSourceTest, SourceMayBeDroppedByAContinuation) {
    Engine engine;
    auto tcs = std::make_unique<TaskCompletionSource<int>>();
    Lines log;
    struct Dropper {
        // The owner is a reference to the test's own pointer, so the reset below destroys the very
        // source whose TrySetResult is running.
        static Task<> Run(Task<int> t, std::unique_ptr<TaskCompletionSource<int>>& owner, Lines& log) {
            int v = co_await t;
            owner.reset();  // the source goes while it is still resuming its waiters
            log.push_back("first " + std::to_string(v));
        }
    };
    Task<> a = Dropper::Run(tcs->GetTask(), tcs, log);
    Task<> b = WaitFor(tcs->GetTask(), log, "second");
    // The dropper waited first and so runs first. The second waiter is resumed after the source is
    // gone, so the call must hold the shared state itself until the last waiter has run.
    tcs->TrySetResult(3);
    EXPECT_EQ(log, (Lines{"first 3", "second got 3"}));
}

TEST(TaskCompletionSourceTest, DroppingTheLastCopyCancelsItsWaiters) {
    Engine engine;
    Lines log;
    Task<> waiter;
    {
        auto tcs = std::make_unique<TaskCompletionSource<>>();
        waiter = WaitForVoid(tcs->GetTask(), log);
        // Copies share one completion state. Resetting the original changes nothing for the
        // waiter; only the end of this copy at the closing brace leaves the state without a
        // source.
        TaskCompletionSource<> copy = *tcs;
        tcs.reset();
        EXPECT_EQ(log, Lines{}) << "a copy still holds it";
        EXPECT_EQ(copy.Status(), TaskStatus::Pending);
    }
    EXPECT_EQ(log, Lines{"canceled"}) << "nobody can complete it now; the waiter unwinds";
    EXPECT_TRUE(waiter.IsCompleted());

    // A completed source changes nothing when it goes.
    Task<> done;
    {
        TaskCompletionSource<> tcs;
        done = WaitForVoid(tcs.GetTask(), log);
        tcs.TrySetResult();
    }
    EXPECT_EQ(log, (Lines{"canceled", "done"}));
}

TEST(TaskCompletionSourceTest, LongChainsResumeWithoutDeepRecursion) {
    Engine engine;
    TaskCompletionSource<int> tcs;
    struct Chain {
        static Task<int> Link(Task<int>& inner) { co_return co_await inner + 1; }
    };
    // Each link waits on the one before; the vector owns them all, so teardown is flat too.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr int kLinks = 2000;  // sanitizers keep the compiler from tail-calling the hand-over
#else
    constexpr int kLinks = 100000;
#endif
    std::vector<Task<int>> links;
    // Each link keeps a reference to the element before it, so the vector must not reallocate
    // while it grows. The extra slot is for the source's own task at index 0.
    links.reserve(kLinks + 1);
    links.push_back(tcs.GetTask());
    for (int i = 0; i < kLinks; ++i) links.push_back(Chain::Link(links.back()));
    // This single call runs through the whole chain. If each resumption nested inside the previous
    // one, 100000 links could exhaust the stack.
    tcs.TrySetResult(0);
    ASSERT_TRUE(links.back().IsCompleted());
    // The source gives 0 and each link adds one, so the last value equals the number of links.
    EXPECT_EQ(links.back().GetResult(), kLinks);
}

// Shutdown ----------------------------------------------------------------------------------------

namespace {
// Logs on destruction, which shows that a coroutine's locals were really destroyed and its frame
// was not just abandoned.
struct Scope {
    Lines& log;
    std::string name;
    ~Scope() { log.push_back(name + " released"); }
};
Task<> HoldsScope(Lines& log, std::string name) {
    Scope scope{log, name};
    try {
        co_await DelaySeconds(1000);
        log.push_back(name + " finished");
    } catch (const OperationCanceledException&) {
        log.push_back(name + " canceled");
        // Rethrown so that this task ends Canceled and its awaiter unwinds too. Swallowing it
        // would leave the held task Succeeded.
        throw;
    }
}
Task<> AwaitsInner(Lines& log) {
    Scope scope{log, "outer"};
    co_await HoldsScope(log, "inner");
}
}  // namespace

TEST(TaskShutdown, EngineShutdownUnwindsWaitingCoroutines) {
    FailureSink sink;
    Lines log;
    Task<> held;
    {
        Engine engine;
        HoldsScope(log, "forgotten").Forget();
        held = HoldsScope(log, "held");
        AwaitsInner(log).Forget();
        engine.Step(3);
        EXPECT_EQ(log, Lines{});
        // Three delays are pending: forgotten, held and inner. The outer coroutine waits on a
        // task, not on the scheduler, and is not counted.
        EXPECT_EQ(engine.Scheduler().PendingCount(), 3u);
    }
    // The order in which the waits unwind is not part of the check, so the lines are sorted before
    // comparing.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Lines{"forgotten canceled", "forgotten released", "held canceled", "held released", "inner canceled",
                          "inner released", "outer released"}));
    EXPECT_EQ(held.Status(), TaskStatus::Canceled);
    EXPECT_EQ(FailureSink::Seen(), Lines{}) << "shutdown cancellations are not failures";
}

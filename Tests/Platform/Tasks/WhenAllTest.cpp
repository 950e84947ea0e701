/*
 * Checks how WhenAll and WhenAny fold several tasks into one: when the combined task completes,
 * what it yields and which failure it carries. Most tests hold a set of completion sources, hand
 * their tasks to the combinator, then finish the sources in a chosen order and look at the
 * combined task between steps. The others use coroutines that wait for frames, which advance
 * through Engine::Step. Each test body or table case builds its own Engine before its tasks, so
 * the engine is destroyed after them.
 */
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"

using namespace Platform;

namespace {

// Gates completed by hand, in any order.
template <class T>
struct Gates {
    std::vector<TaskCompletionSource<T>> sources;
    explicit Gates(size_t n) : sources(n) {}
    std::vector<Task<T>> Tasks() {
        std::vector<Task<T>> out;
        // Tasks come out in source order, so the task at position i is finished through
        // sources[i]. The index and order checks rely on this.
        for (auto& s : sources) out.push_back(s.GetTask());
        return out;
    }
};

std::exception_ptr Failure(const char* what) { return std::make_exception_ptr(std::runtime_error(what)); }
std::exception_ptr Cancel() { return std::make_exception_ptr(OperationCanceledException()); }

// Turns the outcome of a completed task into text that a table can compare. Cancellation has its
// own handler ahead of the general one, so it reads as "canceled" whatever message it carries.
// Callers check IsCompleted first.
std::string FailureText(Task<>& t) {
    try {
        t.GetResult();
        return "none";
    } catch (const OperationCanceledException&) {
        return "canceled";
    } catch (const std::exception& e) {
        return e.what();
    }
}

Task<int> AfterFrames(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

}  // namespace

TEST(WhenAllTest, WaitsForEveryTaskAndKeepsTheInputOrder) {
    Engine engine;
    Gates<std::string> gates(3);
    Task<std::vector<std::string>> all = WhenAll(gates.Tasks());
    // The finishing order is c, a, b, yet the result must read a, b, c.
    gates.sources[2].TrySetResult("c");
    gates.sources[0].TrySetResult("a");
    EXPECT_FALSE(all.IsCompleted());
    gates.sources[1].TrySetResult("b");
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(WhenAllTest, MixesFinishedAndFrameDrivenTasks) {
    Engine engine;
    std::vector<Task<int>> tasks;
    tasks.push_back(AfterFrames(3, 30));
    tasks.push_back(Tasks::FromResult(10));
    tasks.push_back(AfterFrames(1, 20));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    // Two frames finish the one-frame wait, and the ready task needed none. The three-frame wait
    // still holds the whole back until the next step.
    engine.Step(2);
    EXPECT_FALSE(all.IsCompleted());
    engine.Step();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{30, 10, 20}));
}

// Each row gives one outcome per task. A real failure is preferred to a cancellation, and among
// real failures the lowest index wins: {Cancel, Failure("b"), Cancel} gives "b", and a
// cancellation surfaces just when no task failed.
TEST(WhenAllTest, FailsOnlyAfterAllCompleteWithTheFirstRealFailure) {
    struct Case {
        const char* name;
        std::vector<std::exception_ptr> outcomes;  // null: success
        const char* expected;
    };
    const Case cases[] = {
        {"all succeed", {nullptr, nullptr}, "none"},
        {"one failure", {nullptr, Failure("b")}, "b"},
        {"first failure in input order", {Failure("a"), Failure("b")}, "a"},
        {"a failure outranks an earlier cancellation", {Cancel(), Failure("b"), Cancel()}, "b"},
        {"only cancellations", {nullptr, Cancel()}, "canceled"},
    };
    for (const Case& c : cases) {
        Engine engine;
        Gates<void> gates(c.outcomes.size());
        Task<> all = WhenAll(gates.Tasks());
        // Complete in reverse to show that the outcome does not follow the completion order.
        for (size_t i = c.outcomes.size(); i-- > 0;) {
            // Checked before every completion, so a failure or cancellation already delivered must
            // not finish the combined task while another task is pending.
            EXPECT_FALSE(all.IsCompleted()) << c.name;
            if (c.outcomes[i]) gates.sources[i].TrySetException(c.outcomes[i]);
            else gates.sources[i].TrySetResult();
        }
        ASSERT_TRUE(all.IsCompleted()) << c.name;
        EXPECT_EQ(FailureText(all), c.expected) << c.name;
    }
}

TEST(WhenAllTest, TypedFailureStillWaitsForTheRest) {
    Engine engine;
    Gates<int> gates(2);
    Task<std::vector<int>> all = WhenAll(gates.Tasks());
    // The failure arrives first in time here, whereas the table above completes its tasks from
    // last to first.
    gates.sources[0].TrySetException(Failure("early"));
    EXPECT_FALSE(all.IsCompleted());
    gates.sources[1].TrySetResult(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_THROW(all.GetResult(), std::runtime_error);
}

TEST(WhenAllTest, EmptyAndVariadicForms) {
    Engine engine;
    // With nothing to wait for, the combined task is complete on return, without an engine step,
    // and the typed form yields an empty vector.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompleted());
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).GetResult().empty());
    Gates<void> gates(3);
    auto t = gates.Tasks();
    Task<> all = WhenAll(std::move(t[0]), std::move(t[1]), std::move(t[2]));
    gates.sources[0].TrySetResult();
    gates.sources[1].TrySetResult();
    EXPECT_FALSE(all.IsCompleted());
    gates.sources[2].TrySetResult();
    EXPECT_TRUE(all.IsCompleted());
}

TEST(WhenAnyTest, GivesTheIndexOfTheFirstToFinish) {
    Engine engine;
    Gates<void> gates(3);
    Task<int> any = WhenAny(gates.Tasks());
    EXPECT_FALSE(any.IsCompleted());
    gates.sources[2].TrySetResult();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 2);
    gates.sources[0].TrySetResult();  // later ones change nothing
    EXPECT_EQ(any.GetResult(), 2);
}

TEST(WhenAnyTest, AFinishedTaskWinsAtOnce) {
    Engine engine;
    Gates<void> gates(1);
    auto pending = gates.Tasks();
    // The gate is never completed and no frame is stepped, so the ready task at position 1 has to
    // decide the result during the call.
    Task<int> any = WhenAny(std::move(pending[0]), Tasks::CompletedTask());
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1);
}

TEST(WhenAnyTest, TheFirstOutcomeWinsEvenAFailure) {
    Engine engine;
    Gates<void> gates(2);
    Task<int> any = WhenAny(gates.Tasks());
    gates.sources[1].TrySetException(Failure("first"));
    // A later success at index 0 must not replace the failure, so GetResult throws instead of
    // returning an index.
    gates.sources[0].TrySetResult();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_THROW(any.GetResult(), std::runtime_error);
}

TEST(WhenAnyTest, NeedsAtLeastOneTask) {
    Engine engine;
    // The error travels in the returned task: the call itself returns normally, and GetResult
    // throws.
    Task<int> any = WhenAny(std::vector<Task<>>{});
    EXPECT_EQ(any.Status(), TaskStatus::Faulted);
    EXPECT_THROW(any.GetResult(), ArgumentException);
}

TEST(WhenAnyTest, DrivenByFrames) {
    Engine engine;
    std::vector<Task<>> tasks;
    // C++ does not allow a function defined inside another, so a local struct holds the coroutine.
    // Its parameter n is taken by value and lives in the coroutine frame across the wait.
    struct Wait {
        static Task<> Frames(int n) { co_await DelayFrame(n); }
    };
    tasks.push_back(Wait::Frames(5));
    tasks.push_back(Wait::Frames(2));
    tasks.push_back(Wait::Frames(3));
    Task<int> any = WhenAny(std::move(tasks));
    // The waits are 5, 2 and 3 frames: none ends on the first step, and the second step ends the
    // one at index 1.
    engine.Step();
    EXPECT_FALSE(any.IsCompleted());
    engine.Step();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1);
    engine.Step(5);  // the others finish unobserved without trouble
}

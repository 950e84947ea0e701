/*
 * Checks the task helpers that tie a wait to the life of an owner, which is a node or a component:
 * delays, next-frame and wait-until tasks, external cancellation and the joining of several tasks.
 * Tests step the engine by hand at 1/60 second a frame, so durations are checked as exact frame
 * counts. An owner that is already gone usually makes a task-returning call throw at once, whereas
 * one destroyed later ends the pending task as canceled. Callback tasks return nothing to await,
 * so their failures arrive through a handler that the fixture installs and are collected as short
 * strings.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskAttachExternalCancellationExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelayExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySeconds.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskNextFrameExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskWaitUntilExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskWhenAllExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Tasks/TaskCompletionSource.h"

using namespace Sorvel;
using Platform::OperationCanceledException;
using Platform::Task;
using Platform::TaskStatus;
using Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull;
using Sorvel::TaskAttachExternalCancellationExtensionMethods::AttachExternalCancellation;
using Sorvel::TaskDelayExtensionMethods::Delay;
using Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds;
using Sorvel::TaskDelaySecondsExtensionMethods::DelaySecondsIf;
using Sorvel::TaskNextFrameExtensionMethods::NextFrame;
using Sorvel::TaskNextFrameExtensionMethods::NextFrameIf;
using Sorvel::TaskWaitUntilExtensionMethods::WaitUntil;

namespace {

struct Owner final : Platform::Component {};

// Captures what reaches the handler of forgotten tasks, cancellations included.
std::vector<std::string> g_reported;
// Rethrowing is how the exception behind the pointer can be sorted by type. The final catch-all
// keeps exceptions of other types from escaping into the code that called the handler.
void Capture(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
        g_reported.emplace_back("canceled");
    } catch (const Platform::NullReferenceException&) {
        g_reported.emplace_back("null");
    } catch (...) {
        g_reported.emplace_back("other");
    }
}

class TaskHelpersTest : public ::testing::Test {
protected:
    // The handler and the cancellation switch belong to TaskFailures, not to this object, so the
    // old handler is saved here and put back in the destructor. Switching propagation on lets
    // cancellations reach Capture as well as errors.
    TaskHelpersTest() {
        g_reported.clear();
        m_previous = Platform::TaskFailures::SetHandler(&Capture);
        Platform::TaskFailures::SetPropagateCancellation(true);
    }
    // The body runs before the engine member is destroyed, so a failure reported during the
    // engine's teardown goes to the restored handler.
    ~TaskHelpersTest() override {
        Platform::TaskFailures::SetPropagateCancellation(false);
        Platform::TaskFailures::SetHandler(m_previous);
    }

    // An owner whose node has been destroyed, held the only safe way: through a weak handle.
    Platform::Ref<Owner> DestroyedOwner() {
        Platform::Node* gone = Platform::Node::Create("gone");
        Platform::Ref<Owner> ref(gone->AddComponent<Owner>());
        // DestroyImmediate takes effect at once, unlike Destroy, which waits for the end of the
        // frame, so the handle is already dead when it is returned.
        Platform::DestroyImmediate(gone);
        return ref;
    }
    // Steps until the task completes; the number of frames it took.
    int FramesUntilDone(const Task<>& t, int limit = 600) {
        // The limit, 10 seconds of frames, turns a task that never ends into a failed count
        // instead of an endless loop. A task that is already complete gives 0.
        int frames = 0;
        while (!t.IsCompleted() && frames < limit) {
            engine.Step();
            ++frames;
        }
        return frames;
    }

    // Members are built in the order declared: the engine exists before the node is created, and
    // the node before its component is added.
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("owner");
    Owner* owner = node->AddComponent<Owner>();

private:
    Platform::TaskFailures::Handler m_previous;
};

}  // namespace

TEST_F(TaskHelpersTest, AGoneOwnerFailsAtOnceBeforeAnyTaskExists) {
    auto gone = DestroyedOwner();
    EXPECT_THROW((void)DelaySeconds(gone, 1.0), OperationCanceledException);
    EXPECT_THROW((void)Delay(gone, 100), OperationCanceledException);
    EXPECT_THROW((void)NextFrame(gone), OperationCanceledException);
    EXPECT_THROW((void)NextFrame(gone, Platform::CancellationToken{}), OperationCanceledException);
    // The predicate is already true, yet the call throws: the owner is checked before the
    // predicate can matter.
    EXPECT_THROW((void)WaitUntil(gone, [] { return true; }), OperationCanceledException);
    EXPECT_THROW((void)AttachExternalCancellation(Platform::Tasks::CompletedTask(), gone), OperationCanceledException);
    EXPECT_THROW((void)DelaySeconds(static_cast<Platform::Node*>(nullptr), 1.0), OperationCanceledException);
    // The throws come before anything is queued, so nothing is left behind in the scheduler.
    EXPECT_EQ(engine.Scheduler().PendingCount(), 0u);
}

TEST_F(TaskHelpersTest, ConditionalFormsDifferInWhetherTheyLookAtTheOwnerFirst) {
    auto gone = DestroyedOwner();
    // DelaySecondsIf looks at its condition first, so false returns a finished task even for a
    // gone owner; NextFrameIf checks the owner first and throws below.
    Task<> skipped = DelaySecondsIf(gone, false, 1.0);
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_EQ(skipped.Status(), TaskStatus::Succeeded);
    EXPECT_THROW((void)NextFrameIf(gone, false), OperationCanceledException);

    Task<> noWait = NextFrameIf(owner, false);
    EXPECT_TRUE(noWait.IsCompleted());
    Task<> wait = NextFrameIf(owner, true);
    EXPECT_EQ(FramesUntilDone(wait), 1);
}

TEST_F(TaskHelpersTest, DelaySecondsCountsScaledGameTimeUnlessTold) {
    struct Case {
        float timeScale;
        bool ignoreTimeScale;
        int frames;
    };
    // 0.25 s is 15 frames of 1/60 s. At scale 0.5 a frame counts for 1/120 s, which doubles that
    // to 30, unless the scale is ignored.
    for (const Case& c : {Case{1, false, 15}, Case{0.5f, false, 30}, Case{0.5f, true, 15}}) {
        Platform::Time::SetTimeScale(c.timeScale);
        Task<> t = DelaySeconds(owner, 0.25, c.ignoreTimeScale);
        EXPECT_EQ(FramesUntilDone(t), c.frames) << "scale " << c.timeScale << " ignore " << c.ignoreTimeScale;
        EXPECT_EQ(t.Status(), TaskStatus::Succeeded);
    }
    // The time scale is set through a static call, not on the fixture's engine, so it is put back
    // to 1 here.
    Platform::Time::SetTimeScale(1);
}

TEST_F(TaskHelpersTest, DelaySecondsWithoutATokenEndsOnlyWithTheOwner) {
    Task<> t = DelaySeconds(owner, 10.0);
    engine.Step(3);
    EXPECT_FALSE(t.IsCompleted());
    Platform::Destroy(node);
    // Destroy acts at the end of a frame, so two steps are given. Five steps in all are far from
    // the 600 that 10 s would need, so it was the owner that ended the task.
    engine.Step(2);
    EXPECT_EQ(t.Status(), TaskStatus::Canceled);
}

TEST_F(TaskHelpersTest, DelaySecondsWithATokenEndsWithWhicheverFiresFirst) {
    Platform::CancellationTokenSource source;
    Task<> byToken = DelaySeconds(owner, 10.0, false, Platform::PlayerLoopTiming::Update, source.Token());
    Platform::Node* other = Platform::Node::Create("other");
    // This token is never fired, so the second task can be canceled only through its owner.
    Platform::CancellationTokenSource unused;
    Task<> byOwner = DelaySeconds(other, 10.0, false, Platform::PlayerLoopTiming::Update, unused.Token());

    source.Cancel();
    Platform::DestroyImmediate(other);
    engine.Step();
    EXPECT_EQ(byToken.Status(), TaskStatus::Canceled);
    EXPECT_EQ(byOwner.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(node->IsAlive());
}

TEST_F(TaskHelpersTest, DelayAndTheOwnerlessDelayCountMilliseconds) {
    Task<> owned = Delay(owner, 100);  // 6 frames of 1/60 s
    EXPECT_EQ(FramesUntilDone(owned), 6);

    Platform::CancellationTokenSource source;
    Task<> ownerless = TaskDelaySeconds::DelaySeconds(0.05, false, Platform::PlayerLoopTiming::Update, source.Token());
    engine.Step();
    source.Cancel();
    engine.Step();
    EXPECT_EQ(ownerless.Status(), TaskStatus::Canceled);

    Task<> plain = TaskDelaySeconds::DelaySeconds(0.05);
    EXPECT_EQ(FramesUntilDone(plain), 3);

    Task<> destroyed = Delay(owner, 1000);
    Platform::DestroyImmediate(node);
    engine.Step();
    EXPECT_EQ(destroyed.Status(), TaskStatus::Canceled);
}

TEST_F(TaskHelpersTest, NextFrameCompletesAtTheNextFrameOrEndsWithItsTokens) {
    Task<> next = NextFrame(owner);
    EXPECT_FALSE(next.IsCompleted());
    engine.Step();
    EXPECT_EQ(next.Status(), TaskStatus::Succeeded);

    Platform::CancellationTokenSource source;
    Task<> byToken = NextFrame(node, source.Token());
    // Cancelled before the frame that would have completed the task, and the cancellation wins.
    source.Cancel();
    engine.Step();
    EXPECT_EQ(byToken.Status(), TaskStatus::Canceled);

    // A default token can never fire, which leaves the owner as the one way to cancel.
    Task<> byOwner = NextFrame(node, Platform::CancellationToken{});
    Platform::DestroyImmediate(node);
    engine.Step();
    EXPECT_EQ(byOwner.Status(), TaskStatus::Canceled);
}

TEST_F(TaskHelpersTest, NextFrameCallbackRunsAfterTheFrame) {
    int calls = 0;
    NextFrame(owner, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    engine.Step();
    EXPECT_EQ(calls, 1);
    engine.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(g_reported.empty());
}

TEST_F(TaskHelpersTest, NextFrameCallbackOfAGoneOwnerNeverRunsAndNothingReachesTheCaller) {
    int calls = 0;
    auto gone = DestroyedOwner();
    // The callback form does not throw for a gone owner; the cancellation goes to the handler. The
    // second call covers an owner destroyed while the frame is pending, hence two reports.
    EXPECT_NO_THROW(NextFrame(gone, [&] { ++calls; }));
    NextFrame(owner, [&] { ++calls; });
    Platform::DestroyImmediate(node);
    engine.Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(g_reported, (std::vector<std::string>{"canceled", "canceled"}));
}

TEST_F(TaskHelpersTest, NextFrameWithoutACallbackFailsAfterTheFrame) {
    // An empty callback is accepted at the call and fails when it is due to run, one frame later,
    // so the error shows up in the handler.
    NextFrame(owner, std::function<void()>{});
    EXPECT_TRUE(g_reported.empty());
    engine.Step();
    EXPECT_EQ(g_reported, (std::vector<std::string>{"null"}));
}

TEST_F(TaskHelpersTest, WaitUntilChecksThePredicateEachFrame) {
    bool ready = false;
    Task<> t = WaitUntil(owner, [&] { return ready; });
    engine.Step(5);
    EXPECT_FALSE(t.IsCompleted());
    ready = true;
    engine.Step();
    EXPECT_EQ(t.Status(), TaskStatus::Succeeded);

    Task<> never = WaitUntil(node, [] { return false; }, Platform::PlayerLoopTiming::LateUpdate);
    Platform::Destroy(node);
    engine.Step(2);
    EXPECT_EQ(never.Status(), TaskStatus::Canceled);
}

TEST_F(TaskHelpersTest, AttachExternalCancellationEndsWithTheOwnerWhileTheWrappedTaskRunsOn) {
    Platform::TaskCompletionSource<int> inner;
    Task<int> bound = AttachExternalCancellation(inner.GetTask(), owner);
    EXPECT_FALSE(bound.IsCompleted());
    Platform::DestroyImmediate(node);
    engine.Step();
    EXPECT_EQ(bound.Status(), TaskStatus::Canceled);
    // A true return means the inner task was still pending: cancelling the wrapper ended the
    // wrapper alone.
    EXPECT_TRUE(inner.TrySetResult(3));  // still waiting for its own result

    Platform::Node* other = Platform::Node::Create("other");
    Platform::TaskCompletionSource<int> passes;
    Task<int> through = AttachExternalCancellation(passes.GetTask(), other);
    passes.TrySetResult(9);
    // No step is needed: the result passes through as soon as it is set.
    ASSERT_TRUE(through.IsCompleted());
    EXPECT_EQ(through.GetResult(), 9);
}

TEST_F(TaskHelpersTest, WhenAllWaitsForEveryTaskAndKeepsTheResultOrder) {
    Platform::TaskCompletionSource<int> a, b;
    std::vector<Task<int>> tasks;
    tasks.push_back(a.GetTask());
    tasks.push_back(b.GetTask());
    Task<std::vector<int>> all = TaskWhenAllExtensionMethods::WhenAll(std::move(tasks));
    // b finishes first, yet the results keep the order of the input, {1, 2}, not that of
    // completion.
    b.TrySetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    a.TrySetResult(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));

    std::vector<Task<>> waits;
    waits.push_back(NextFrame(owner));
    waits.push_back(DelaySeconds(owner, 0.05));
    Task<> both = TaskWhenAllExtensionMethods::WhenAll(std::move(waits));
    // The longer wait decides: 1 frame against 0.05 s, which is 3 frames.
    EXPECT_EQ(FramesUntilDone(both), 3);
}

TEST_F(TaskHelpersTest, DestroyTokenIfNotNull) {
    Platform::Node* noNode = nullptr;
    // A null owner gives a token that can never fire, while a destroyed owner gives one that has
    // already fired; neither throws.
    EXPECT_FALSE(GetCancellationTokenOnDestroyIfNotNull(noNode).CanBeCanceled());
    EXPECT_TRUE(GetCancellationTokenOnDestroyIfNotNull(DestroyedOwner()).IsCancellationRequested());

    Platform::CancellationToken token = GetCancellationTokenOnDestroyIfNotNull(owner);
    EXPECT_FALSE(token.IsCancellationRequested());
    Platform::Destroy(node);
    EXPECT_FALSE(token.IsCancellationRequested());  // not before the end of the frame
    engine.Step();
    EXPECT_TRUE(token.IsCancellationRequested());
}

/*
 * Tests cancellation from three sides: tokens and their callbacks alone, frame waits that are
 * handed a token, and running tasks wrapped so that a token can end them from outside. The token
 * tests need no engine, because callbacks run synchronously inside Cancel. The wait tests step an
 * Engine by hand, since a suspended wait notices a fired token only when the frame loop next polls
 * it. Callbacks and coroutines write into a Lines log or a flag owned by the test body, held by
 * reference, so the order of the entries shows when something ran and not just whether it did.
 */
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"

using namespace Platform;
using Lines = std::vector<std::string>;

// Tokens ------------------------------------------------------------------------------------------

TEST(CancellationTokens, CallbacksRunOnceInRegistrationOrder) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    Lines log;
    token.Register([&] { log.push_back("first"); });
    token.Register([&] { log.push_back("second"); });
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(token.CanBeCanceled());
    cts.Cancel();
    // The second Cancel has to be a no-op. If it fired the callbacks again, the log would hold
    // four entries instead of two.
    cts.Cancel();
    EXPECT_EQ(log, (Lines{"first", "second"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(cts.IsCancellationRequested());
    token.Register([&] { log.push_back("late"); });
    EXPECT_EQ(log.back(), "late") << "registering on a fired token runs at once";
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationTokens, DefaultTokensNeverFire) {
    CancellationToken none = CancellationToken::None();
    bool ran = false;
    // Registering on a token with no source behind it is accepted and the callback is not run, so
    // code that takes an optional token need not test CanBeCanceled first.
    none.Register([&] { ran = true; });
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(CancellationToken::Canceled().IsCancellationRequested());
}

TEST(CancellationTokens, DisposedRegistrationsDoNotRun) {
    CancellationTokenSource cts;
    Lines log;
    CancellationTokenRegistration kept = cts.Token().Register([&] { log.push_back("kept"); });
    CancellationTokenRegistration dropped = cts.Token().Register([&] { log.push_back("dropped"); });
    dropped.Dispose();
    // Disposing twice is allowed: the second call finds nothing to remove and must not disturb the
    // registration beside it.
    dropped.Dispose();
    cts.Cancel();
    EXPECT_EQ(log, Lines{"kept"});
    kept.Dispose();  // after firing: harmless
}

TEST(CancellationTokens, ARegistrationDisposedByAnEarlierCallbackDoesNotRun) {
    CancellationTokenSource cts;
    Lines log;
    // Declared ahead of the callback that captures it by reference and filled in only afterwards.
    // The callback reads it during Cancel, when it already holds the real handle.
    CancellationTokenRegistration second;
    cts.Token().Register([&] {
        log.push_back("first");
        // This happens while Cancel is working through its callbacks. A loop that blindly ran a
        // snapshot taken at the start would still log "second".
        second.Dispose();
    });
    second = cts.Token().Register([&] { log.push_back("second"); });
    cts.Token().Register([&] { log.push_back("third"); });
    cts.Cancel();
    EXPECT_EQ(log, (Lines{"first", "third"}));
}

TEST(CancellationTokens, SourceDroppedByItsOwnCallbackFinishesFiring) {
    auto cts = std::make_unique<CancellationTokenSource>();
    CancellationToken token = cts->Token();
    Lines log;
    token.Register([&] {
        log.push_back("drops the source");
        // From here on the source object is gone while its own Cancel is still on the stack. The
        // firing loop must keep the callbacks and the fired state alive without the source, or the
        // second callback and the token query at the end would read freed memory.
        cts.reset();
    });
    token.Register([&] { log.push_back("still runs"); });
    cts->Cancel();
    EXPECT_EQ(log, (Lines{"drops the source", "still runs"}));
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(CancellationTokens, LinkedSourcesFollowAnyParent) {
    CancellationTokenSource a, b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    int fired = 0;
    linked.Token().Register([&] { ++fired; });
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    // The other parent now fires into a linked source that has fired already, so its callback
    // count stays at 1.
    a.Cancel();
    EXPECT_EQ(fired, 1);

    CancellationTokenSource fromFired =
        CancellationTokenSource::CreateLinkedTokenSource({CancellationToken::None(), CancellationToken::Canceled()});
    EXPECT_TRUE(fromFired.IsCancellationRequested()) << "a parent that has fired already fires it at once";

    // Cancelling the linked source itself leaves the parents alone.
    CancellationTokenSource parent;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());
}

TEST(CancellationTokens, DroppedLinkedSourcesLeaveNoCallbackOnTheParent) {
    CancellationTokenSource parent;
    // Once the block's local pointer is gone, the callback's capture is the only owner of the
    // payload. An expired watch therefore shows that the callback itself was destroyed, which
    // would fail if the parent kept the linked source alive.
    std::weak_ptr<int> watch;
    {
        auto payload = std::make_shared<int>(1);
        watch = payload;
        CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
        linked.Token().Register([payload] {});
    }
    EXPECT_TRUE(watch.expired()) << "the linked source and its callbacks went with the last handle";
    // Firing the parent afterwards must cope with the link being gone and not reach into the
    // dropped source.
    parent.Cancel();
}

// Waits under a token ----------------------------------------------------------------------------

namespace {
using WaitMaker = std::function<Task<>(CancellationToken)>;

Task<> OnNextFrame(CancellationToken ct) { co_await NextFrame(ct); }
// 100 ms is about six frames at 1/60 s each, so the one or two frames stepped in the tests below
// cannot end this wait by time.
Task<> OnDelay(CancellationToken ct) { co_await Delay(100, ct); }
Task<> OnDelayFrame(CancellationToken ct) { co_await DelayFrame(5, PlayerLoopTiming::Update, ct); }
Task<> OnWaitUntil(CancellationToken ct) {
    // The condition does not come true, so only the token can end this wait.
    co_await WaitUntil([] { return false; }, PlayerLoopTiming::Update, ct);
}
Task<> OnWaitUntilTrue(CancellationToken ct) {
    // The condition holds from the start. With a fired token the wait must still end canceled,
    // which shows that the token takes precedence over the condition.
    co_await WaitUntil([] { return true; }, PlayerLoopTiming::Update, ct);
}
Task<> OnLateYield(CancellationToken ct) { co_await Yield(PlayerLoopTiming::LateUpdate, ct); }

// One row of the wait table: a label for failure messages and a plain function pointer. The
// wrappers above exist to give waits with different parameters this one signature.
struct WaitKind {
    const char* name;
    Task<> (*make)(CancellationToken);
};
const WaitKind kWaits[] = {{"NextFrame", OnNextFrame}, {"Delay", OnDelay}, {"DelayFrame", OnDelayFrame},
                           {"WaitUntil", OnWaitUntil}, {"WaitUntil(true)", OnWaitUntilTrue},
                           {"Yield(LateUpdate)", OnLateYield}};

// Where the OperationCanceledException surfaced: at the co_await, before anything else ran.
Task<> Probe(Task<> (*make)(CancellationToken), CancellationToken ct, Lines& log) {
    // The wait is both created and awaited inside the try, so a cancellation is caught here
    // whether it strikes at once or after a suspension.
    try {
        log.push_back("before");
        co_await make(ct);
        log.push_back("completed");
    } catch (const OperationCanceledException&) {
        log.push_back("canceled");
    }
}
}  // namespace

TEST(CancellationOfWaits, AnAlreadyFiredTokenFailsTheWaitAtOnce) {
    Engine engine;
    for (const WaitKind& w : kWaits) {
        Lines log;
        Task<> t = Probe(w.make, CancellationToken::Canceled(), log);
        EXPECT_TRUE(t.IsCompleted()) << w.name;
        EXPECT_EQ(log, (Lines{"before", "canceled"})) << w.name;
        // Without the probe around it, the exception leaves the wrapper coroutine and must be
        // stored as Canceled, not as Faulted.
        EXPECT_EQ(w.make(CancellationToken::Canceled()).Status(), TaskStatus::Canceled) << w.name;
    }
    EXPECT_EQ(engine.Scheduler().PendingCount(), 0u) << "nothing was left waiting";
}

TEST(CancellationOfWaits, ATokenFiringLaterEndsTheWaitAtTheNextPass) {
    for (const WaitKind& w : kWaits) {
        if (std::string(w.name) == "WaitUntil(true)") continue;  // done before the token fires
        Engine engine;
        CancellationTokenSource cts;
        Lines log;
        Task<> t = Probe(w.make, cts.Token(), log);
        cts.Cancel();
        EXPECT_EQ(log, Lines{"before"}) << w.name << ": firing does not resume the wait by itself";
        engine.Step();
        EXPECT_EQ(log, (Lines{"before", "canceled"})) << w.name;
        // The source has fired by now, so a fresh wait on the same token fails on creation and
        // needs no further frame.
        EXPECT_EQ(w.make(cts.Token()).Status(), TaskStatus::Canceled);
    }
}

TEST(CancellationOfWaits, TheNodesDestroyTokenEndsItsWaits) {
    Engine engine;
    Node* n = Node::Create("owner");
    Lines log;
    Task<> t = Probe(OnDelay, n->DestroyToken(), log);
    Destroy(n);
    engine.Step();
    EXPECT_EQ(log, Lines{"before"}) << "destroyed at the end of that frame, after the task pass";
    // The token fired after the first frame's task pass, so this pass is the first that can see
    // it. Two frames are about 33 ms, well short of the 100 ms delay, so the wait cannot have
    // ended by time.
    engine.Step();
    EXPECT_EQ(log, (Lines{"before", "canceled"}));
    EXPECT_EQ(t.Status(), TaskStatus::Succeeded) << "the probe itself handled it";
}

// External cancellation --------------------------------------------------------------------------

namespace {
// The flag is set by the inner coroutine itself, which lets a test tell the inner task's progress
// from the state of the wrapper. It must stay alive for as long as the inner task can run, even
// after the wrapper has ended.
Task<int> SlowValue(int frames, int value, bool& finished) {
    co_await DelayFrame(frames);
    finished = true;
    co_return value;
}
Task<> SlowVoid(TaskCompletionSource<>& gate, bool& finished) {
    co_await gate.GetTask();
    finished = true;
}
}  // namespace

TEST(AttachExternalCancellationTest, EndsCanceledWhenTheTokenFiresWhileTheInnerTaskRunsOn) {
    Engine engine;
    CancellationTokenSource cts;
    bool finished = false;
    Task<int> t = AttachExternalCancellation(SlowValue(10, 1, finished), cts.Token());
    engine.Step(2);
    cts.Cancel();
    engine.Step();
    EXPECT_EQ(t.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(finished);
    // The wrapper ended in frame 3. Ten more frames reach 13, past the 10 that the inner delay
    // needs.
    engine.Step(10);
    EXPECT_TRUE(finished) << "the inner task is not stopped";
}

TEST(AttachExternalCancellationTest, PassesTheResultWhenTheTokenStaysQuiet) {
    Engine engine;
    CancellationTokenSource cts;
    bool finished = false;
    Task<int> t = AttachExternalCancellation(SlowValue(2, 9, finished), cts.Token());
    // Exactly the length of the inner delay: the wrapper must complete in the same frame as the
    // inner task and add none of its own.
    engine.Step(2);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.GetResult(), 9);
    cts.Cancel();  // after completion: no effect, and the registration is gone
    engine.Step();
    EXPECT_EQ(t.GetResult(), 9);

    bool voidFinished = false;
    TaskCompletionSource<> gate;
    Task<> v = AttachExternalCancellation(SlowVoid(gate, voidFinished), CancellationToken::None());
    // No Step follows: completing the gate runs the inner coroutine and then the wrapper before
    // this call returns.
    gate.TrySetResult();
    EXPECT_TRUE(v.IsCompleted());
    EXPECT_TRUE(voidFinished);
}

TEST(AttachExternalCancellationTest, AnAlreadyFiredTokenCancelsAtOnce) {
    Engine engine;
    bool finished = false;
    // SlowValue is called first and runs to its own wait, so the inner task is already under way
    // when the wrapper finds the token fired and ends without a frame.
    Task<int> t = AttachExternalCancellation(SlowValue(2, 1, finished), CancellationToken::Canceled());
    EXPECT_EQ(t.Status(), TaskStatus::Canceled);
}

TEST(AttachExternalCancellationTest, InnerFailuresPassThrough) {
    Engine engine;
    TaskCompletionSource<> gate;
    bool finished = false;
    CancellationTokenSource cts;
    Task<> t = AttachExternalCancellation(SlowVoid(gate, finished), cts.Token());
    // The token has not fired, so the wrapper must pass on the inner exception with its type
    // intact.
    gate.TrySetException(std::make_exception_ptr(std::runtime_error("inner")));
    EXPECT_EQ(t.Status(), TaskStatus::Faulted);
    EXPECT_THROW(t.GetResult(), std::runtime_error);
}

namespace {
// Takes the inner task by value so that the coroutine frame owns it until it is moved into the
// wrapper.
Task<> WatchAttached(Task<> inner, CancellationToken ct, Lines& log) {
    try {
        co_await AttachExternalCancellation(std::move(inner), ct);
        log.push_back("completed");
    } catch (const OperationCanceledException&) {
        log.push_back("canceled");
    }
}
}  // namespace

TEST(AttachExternalCancellationTest, ATokenThatOutlivesTheEngineResumesThroughTheEngineOfTheDay) {
    CancellationTokenSource cts;
    Lines log;
    // Stays pending throughout the test. A wait on a completion source is not a scheduler wait, so
    // the first engine's shutdown leaves the watcher suspended instead of unwinding it.
    TaskCompletionSource<> never;
    bool finished = false;
    {
        Engine engine;
        WatchAttached(SlowVoid(never, finished), cts.Token(), log).Forget();
    }
    Engine next;
    cts.Cancel();  // must not reach the scheduler of the engine that is gone
    EXPECT_EQ(log, Lines{});
    // Cancel only queued the resumption. The watcher continues in this pass, on an engine that did
    // not exist when it started waiting.
    next.Step();
    EXPECT_EQ(log, Lines{"canceled"});
}

/*
 * Drives the awaitable broker channel, where callbacks registered for a message type return tasks
 * and SendAsync returns one task standing for all of them. Each test creates its engine first and
 * uses message types of its own, so entries cannot leak from one test into another's counts.
 * Completion sources serve as gates that hold a callback at its co_await while the test looks at
 * the pending send. No frame is stepped anywhere, so starting callbacks and completing the send
 * must happen inside the calls themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/TaskCompletionSource.h"

using namespace Sorvel;
using Platform::Task;
using Platform::TaskCompletionSource;
using Platform::TaskStatus;

namespace {

struct NeverSubscribedAsync {};
struct StartOrderSignal {};
struct FailSyncSignal {};
struct FailLaterSignal {};
struct ChangeDuringSignal {};
struct RemoveAsyncSignal {};
// Takes the same message type as CountRemoveAsync but is never registered, so removing it shows
// that entries are matched by function and not just by type.
Task<> OnRemoveAsync(const RemoveAsyncSignal&) { co_return; }
int g_removeAsyncCalls = 0;
Task<> CountRemoveAsync(const RemoveAsyncSignal&) {
    ++g_removeAsyncCalls;
    co_return;
}
struct MemberAsyncSignal {};

class AsyncListener final : public Platform::Component {
public:
    // Counts before it waits, so calls shows that the callback was started even while its task is
    // still pending on the gate.
    Task<> OnSignal(const MemberAsyncSignal&) {
        ++calls;
        co_await gate.GetTask();
    }
    int calls = 0;
    TaskCompletionSource<> gate;
};

}  // namespace

TEST(AsyncMessageBroker, SendForATypeNobodySubscribedIsAlreadyComplete) {
    Platform::Engine engine;
    auto t = AsyncMessageBroker::SendAsync(NeverSubscribedAsync{});
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Status(), TaskStatus::Succeeded);
}

TEST(AsyncMessageBroker, StartsOldestFirstEachUpToItsFirstWaitAndCompletesWhenAllHave) {
    Platform::Engine engine;
    std::vector<std::string> log;
    TaskCompletionSource<> gateA, gateB;
    // The captures of a coroutine lambda live in the closure, not in the coroutine frame, so the
    // registered closure has to exist until the body has resumed and ended. The handles are
    // therefore disposed only after both gates are open.
    auto a = AsyncMessageBroker::Add<StartOrderSignal>([&](const StartOrderSignal&) -> Task<> {
        log.push_back("A starts");
        co_await gateA.GetTask();
        log.push_back("A ends");
    });
    auto b = AsyncMessageBroker::Add<StartOrderSignal>([&](const StartOrderSignal&) -> Task<> {
        log.push_back("B starts");
        co_await gateB.GetTask();
        log.push_back("B ends");
    });
    auto c = AsyncMessageBroker::Add<StartOrderSignal>([&](const StartOrderSignal&) -> Task<> {
        log.push_back("C runs");
        co_return;
    });

    auto send = AsyncMessageBroker::SendAsync(StartOrderSignal{});
    // A's wait does not hold back B or C: each callback runs up to its first suspension before the
    // next one starts, in order of registration.
    EXPECT_EQ(log, (std::vector<std::string>{"A starts", "B starts", "C runs"}));
    EXPECT_FALSE(send.IsCompleted());
    // The gates open in reverse order. B's end leaves A pending, so the send stays open; A's end
    // completes it before TrySetResult returns.
    gateB.TrySetResult();
    EXPECT_FALSE(send.IsCompleted());
    gateA.TrySetResult();
    EXPECT_TRUE(send.IsCompleted());
    EXPECT_EQ(send.Status(), TaskStatus::Succeeded);
    for (auto& h : {a, b, c}) h->Dispose();
}

TEST(AsyncMessageBroker, ACallbackThrowingAtOnceFailsTheSendButTheOthersStillStart) {
    Platform::Engine engine;
    int laterStarted = 0;
    // With no co_await or co_return in its body this lambda is an ordinary function, so the
    // exception leaves the call itself and no task exists to carry it.
    auto thrower = AsyncMessageBroker::Add<FailSyncSignal>([](const FailSyncSignal&) -> Task<> {
        throw std::runtime_error("no task made");
    });
    auto later = AsyncMessageBroker::Add<FailSyncSignal>([&](const FailSyncSignal&) -> Task<> {
        ++laterStarted;
        co_return;
    });
    Task<> send;
    // The exception must not escape SendAsync. It is kept in the returned task and comes out at
    // GetResult, after the later callback has had its start.
    EXPECT_NO_THROW(send = AsyncMessageBroker::SendAsync(FailSyncSignal{}));
    EXPECT_EQ(laterStarted, 1);
    ASSERT_TRUE(send.IsCompleted());
    EXPECT_THROW(send.GetResult(), std::runtime_error);
    thrower->Dispose();
    later->Dispose();
}

TEST(AsyncMessageBroker, ATaskFailingLaterFailsTheSendOnceAllHaveCompleted) {
    Platform::Engine engine;
    TaskCompletionSource<> failGate, slowGate;
    auto failing = AsyncMessageBroker::Add<FailLaterSignal>([&](const FailLaterSignal&) -> Task<> {
        co_await failGate.GetTask();
        throw std::runtime_error("entry animation failed");
    });
    auto slow = AsyncMessageBroker::Add<FailLaterSignal>([&](const FailLaterSignal&) -> Task<> {
        co_await slowGate.GetTask();
    });
    auto send = AsyncMessageBroker::SendAsync(FailLaterSignal{});
    // The first task has failed by now, but the send reports it only when the slow one has
    // finished too.
    failGate.TrySetResult();
    EXPECT_FALSE(send.IsCompleted());
    slowGate.TrySetResult();
    ASSERT_TRUE(send.IsCompleted());
    EXPECT_THROW(send.GetResult(), std::runtime_error);
    failing->Dispose();
    slow->Dispose();
}

TEST(AsyncMessageBroker, SeesRemovalsButNotAdditionsMadeByItsCallbacks) {
    Platform::Engine engine;
    std::vector<std::string> log;
    // Declared ahead of the callbacks, which capture them by reference; second must be assigned
    // before the first send, since the first callback dereferences it.
    std::shared_ptr<IDisposable> second, added;
    auto first = AsyncMessageBroker::Add<ChangeDuringSignal>([&](const ChangeDuringSignal&) -> Task<> {
        log.push_back("first");
        second->Dispose();
        // The callback runs again in the second send; without this test it would register another
        // entry and lose the handle of the earlier one.
        if (!added) {
            added = AsyncMessageBroker::Add<ChangeDuringSignal>([&](const ChangeDuringSignal&) -> Task<> {
                log.push_back("added");
                co_return;
            });
        }
        co_return;
    });
    second = AsyncMessageBroker::Add<ChangeDuringSignal>([&](const ChangeDuringSignal&) -> Task<> {
        log.push_back("second");
        co_return;
    });
    auto send = AsyncMessageBroker::SendAsync(ChangeDuringSignal{});
    EXPECT_TRUE(send.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    auto next = AsyncMessageBroker::SendAsync(ChangeDuringSignal{});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
    first->Dispose();
    added->Dispose();
}

TEST(AsyncMessageBroker, RemoveTakesOutOneRegistrationOfAFunction) {
    Platform::Engine engine;
    g_removeAsyncCalls = 0;
    auto h1 = AsyncMessageBroker::Add(&CountRemoveAsync);
    auto h2 = AsyncMessageBroker::Add(&CountRemoveAsync);
    AsyncMessageBroker::Remove(&OnRemoveAsync);  // never added: nothing happens
    // Two equal entries exist and one is taken out, so the send counts 1. The two handles disposed
    // below then share a single remaining entry.
    AsyncMessageBroker::Remove(&CountRemoveAsync);
    auto send = AsyncMessageBroker::SendAsync(RemoveAsyncSignal{});
    EXPECT_EQ(g_removeAsyncCalls, 1);
    h1->Dispose();
    h2->Dispose();
}

TEST(AsyncMessageBroker, MemberCallbacksCanBeRemovedAndADestroyedTargetCountsAsDone) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("listener");
    auto* listener = node->AddComponent<AsyncListener>();
    AsyncMessageBroker::Add(listener, &AsyncListener::OnSignal);
    // The pair of target and member function identifies the entry, so no handle is needed.
    AsyncMessageBroker::Remove(listener, &AsyncListener::OnSignal);
    auto none = AsyncMessageBroker::SendAsync(MemberAsyncSignal{});
    EXPECT_EQ(listener->calls, 0);

    AsyncMessageBroker::Add(listener, &AsyncListener::OnSignal);
    auto waiting = AsyncMessageBroker::SendAsync(MemberAsyncSignal{});
    EXPECT_EQ(listener->calls, 1);
    EXPECT_FALSE(waiting.IsCompleted());
    listener->gate.TrySetResult();
    EXPECT_TRUE(waiting.IsCompleted());

    // The registration is still in place here, but listener now dangles and must not be read, so
    // only the returned task can be checked.
    Platform::DestroyImmediate(node);
    auto afterDestroy = AsyncMessageBroker::SendAsync(MemberAsyncSignal{});
    EXPECT_TRUE(afterDestroy.IsCompleted());
    EXPECT_EQ(afterDestroy.Status(), TaskStatus::Succeeded);
}

/*
 * Pins down the synchronous broker: which subscribers a send reaches, in what order, and what
 * happens when callbacks change the subscriptions or throw during it. Subscribers record into a
 * log or counter, and the tests compare that record with the expected sequence after each send.
 * Subscriptions end through a handle's Dispose, through Remove with an equal function and target,
 * or together with a node or an engine. The last tests run both channels side by side to check
 * that they stay separate, refuse foreign threads and belong to the running engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Node.h"

using namespace Sorvel;

namespace {

// Log for the free functions and the const member function, which have no local log to write to.
// It outlives a test, so each test that reads it clears it first.
std::vector<std::string> g_calls;

struct NeverSubscribed {};
struct BaseSignal {
    virtual ~BaseSignal() = default;
    int value = 0;
};
struct DerivedSignal : BaseSignal {};

struct OrderSignal {};
struct TwiceSignal {};
void OnTwice(const TwiceSignal&) { g_calls.push_back("twice"); }
struct HandleTwiceSignal {};
void OnHandleTwice(const HandleTwiceSignal&) { g_calls.push_back("h"); }
struct SelfRemoveSignal {};
struct AddDuringSignal {};
struct RemoveBelowSignal {};
struct RemoveAllBelowSignal {};
struct RemoveMissingSignal {};
void OnRemoveMissing(const RemoveMissingSignal&) { g_calls.push_back("x"); }
struct NoListSignal {};
void OnNoList(const NoListSignal&) {}
struct ThrowSignal {};
struct MemberSignal {
    int value = 0;
};
struct DestroyedTargetSignal {};
struct TiedSignal {};
struct ChannelSignal {};
struct ThreadSignal {};
struct EngineSignal {};
struct NoEngineSignal {};

// Component used as a callback target; two instances share the same member functions, so only the
// target tells their entries apart.
class Listener final : public Platform::Component {
public:
    void OnMember(const MemberSignal& s) { received.push_back(s.value); }
    // Logs globally because a const function cannot append to received.
    void OnMemberConst(const MemberSignal& s) const { g_calls.push_back("const" + std::to_string(s.value)); }
    // Counts through a pointer to an int outside the component, so the count can still be read
    // once the component is destroyed. hits must be set before the first send reaches this
    // function.
    void OnDestroyedTarget(const DestroyedTargetSignal&) { ++(*hits); }
    // Subscribes once however often it is initialised.
    void Initialize() {
        // Remove has to come first. On the first call it finds nothing and Add makes one entry; on
        // the second it takes that entry out and Add puts one back. In the opposite order the
        // first call would add an entry and at once remove it, leaving none.
        MessageBroker::Remove(this, &Listener::OnMember);
        MessageBroker::Add(this, &Listener::OnMember);
    }
    std::vector<int> received;
    int* hits = nullptr;
};

}  // namespace

TEST(MessageBroker, SendForATypeNobodySubscribedDoesNothing) {
    Platform::Engine engine;
    EXPECT_NO_THROW(MessageBroker::Send(NeverSubscribed{}));
}

TEST(MessageBroker, RecordsReachOnlyTheSubscribersOfTheTypeNamedAtTheCall) {
    Platform::Engine engine;
    std::vector<std::string> heard;
    auto base = MessageBroker::Add<BaseSignal>([&](const BaseSignal& s) { heard.push_back("base" + std::to_string(s.value)); });
    auto derived = MessageBroker::Add<DerivedSignal>([&](const DerivedSignal& s) { heard.push_back("derived" + std::to_string(s.value)); });

    DerivedSignal d;
    d.value = 1;
    // The static type at the call picks the list, not the object's dynamic type: d sent as
    // BaseSignal gives only "base1". Sent as DerivedSignal it gives only "derived2", with no
    // "base2", because a send does not go on to the base type's subscribers.
    const BaseSignal& asBase = d;
    MessageBroker::Send(asBase);
    d.value = 2;
    MessageBroker::Send(d);
    EXPECT_EQ(heard, (std::vector<std::string>{"base1", "derived2"}));
    base->Dispose();
    derived->Dispose();
}

TEST(MessageBroker, SendCallsTheNewestSubscriberFirst) {
    Platform::Engine engine;
    std::vector<std::string> calls;
    auto a = MessageBroker::Add<OrderSignal>([&](const OrderSignal&) { calls.push_back("A"); });
    auto b = MessageBroker::Add<OrderSignal>([&](const OrderSignal&) { calls.push_back("B"); });
    auto c = MessageBroker::Add<OrderSignal>([&](const OrderSignal&) { calls.push_back("C"); });
    MessageBroker::Send(OrderSignal{});
    // Newest first is the reverse of the awaitable channel, which starts the oldest first.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    // The list holds copies of the shared pointers; each copy refers to the same handle, so
    // disposing through it ends the real subscription.
    for (auto& h : {a, b, c}) h->Dispose();
}

TEST(MessageBroker, EachRegistrationOfTheSameFunctionIsOneEntry) {
    Platform::Engine engine;
    g_calls.clear();
    auto h1 = MessageBroker::Add(&OnTwice);
    auto h2 = MessageBroker::Add(&OnTwice);
    MessageBroker::Send(TwiceSignal{});
    EXPECT_EQ(g_calls.size(), 2u);

    // Takes out one of the two equal entries, so the next send calls the function once.
    MessageBroker::Remove(&OnTwice);
    g_calls.clear();
    MessageBroker::Send(TwiceSignal{});
    EXPECT_EQ(g_calls.size(), 1u);

    h1->Dispose();  // takes out the entry that is left
    h2->Dispose();  // nothing equal is left to take out
    g_calls.clear();
    MessageBroker::Send(TwiceSignal{});
    EXPECT_TRUE(g_calls.empty());
}

TEST(MessageBroker, DisposingAHandleTwiceRemovesOneEntry) {
    Platform::Engine engine;
    g_calls.clear();
    auto h1 = MessageBroker::Add(&OnHandleTwice);
    auto h2 = MessageBroker::Add(&OnHandleTwice);
    h1->Dispose();
    // Both entries are equal, so a handle that searched for a match again here would take out h2's
    // entry and the count would be 0 instead of 1.
    h1->Dispose();
    MessageBroker::Send(HandleTwiceSignal{});
    EXPECT_EQ(g_calls.size(), 1u);
    h2->Dispose();
}

TEST(MessageBroker, ACallbackEndingItsOwnSubscriptionDoesNotDisturbTheSend) {
    Platform::Engine engine;
    std::vector<std::string> calls;
    auto a = MessageBroker::Add<SelfRemoveSignal>([&](const SelfRemoveSignal&) { calls.push_back("A"); });
    // Declared before it is assigned because the callback captures it by reference; it is filled
    // by the time the send runs.
    std::shared_ptr<IDisposable> self;
    self = MessageBroker::Add<SelfRemoveSignal>([&](const SelfRemoveSignal&) {
        calls.push_back("self");
        // The last statement of the callback, so no capture is used after the subscription has
        // ended.
        self->Dispose();
    });
    auto c = MessageBroker::Add<SelfRemoveSignal>([&](const SelfRemoveSignal&) { calls.push_back("C"); });
    MessageBroker::Send(SelfRemoveSignal{});
    // The entry vanishes in the middle of the walk, yet A, the next older one, is neither skipped
    // nor called twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "self", "A"}));
    calls.clear();
    MessageBroker::Send(SelfRemoveSignal{});
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "A"}));
    a->Dispose();
    c->Dispose();
}

TEST(MessageBroker, ASubscriptionAddedDuringASendIsFirstCalledByTheNextSend) {
    Platform::Engine engine;
    int lateCalls = 0;
    std::shared_ptr<IDisposable> late;
    auto adder = MessageBroker::Add<AddDuringSignal>([&](const AddDuringSignal&) {
        // Adds only on the first send; the second send runs this callback again and must not
        // register another.
        if (!late) late = MessageBroker::Add<AddDuringSignal>([&](const AddDuringSignal&) { ++lateCalls; });
    });
    MessageBroker::Send(AddDuringSignal{});
    // The new entry is the newest one, but the running send has already begun and does not go back
    // for it.
    EXPECT_EQ(lateCalls, 0);
    MessageBroker::Send(AddDuringSignal{});
    EXPECT_EQ(lateCalls, 1);
    adder->Dispose();
    late->Dispose();
}

TEST(MessageBroker, RemovingEarlierSubscriptionsDuringASendCallsEveryRemainingOneOnce) {
    Platform::Engine engine;
    std::vector<std::string> calls;
    std::shared_ptr<IDisposable> a, b;
    a = MessageBroker::Add<RemoveBelowSignal>([&](const RemoveBelowSignal&) { calls.push_back("A"); });
    b = MessageBroker::Add<RemoveBelowSignal>([&](const RemoveBelowSignal&) { calls.push_back("B"); });
    auto c = MessageBroker::Add<RemoveBelowSignal>([&](const RemoveBelowSignal&) { calls.push_back("C"); });
    auto d = MessageBroker::Add<RemoveBelowSignal>([&](const RemoveBelowSignal&) {
        calls.push_back("D");
        // With A, B, C, D at positions 0 to 3, D runs first and removes B, which moves C to 1 and
        // D to 2. A walk that merely counted down from 3 to 2 would call D again; the expected
        // result has C next, then A.
        b->Dispose();
    });
    MessageBroker::Send(RemoveBelowSignal{});
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "C", "A"}));
    for (auto& h : {a, c, d}) h->Dispose();
}

TEST(MessageBroker, RemovingEverySubscriptionBelowEndsTheSendInsideTheList) {
    Platform::Engine engine;
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<IDisposable>> below;
    // The pointer is captured by value, since the loop variable is gone by the time the callbacks
    // run.
    for (const char* name : {"A", "B", "C"})
        below.push_back(MessageBroker::Add<RemoveAllBelowSignal>([&calls, name](const RemoveAllBelowSignal&) { calls.push_back(name); }));
    auto last = MessageBroker::Add<RemoveAllBelowSignal>([&](const RemoveAllBelowSignal&) {
        calls.push_back("D");
        // The list shrinks from four entries to one while D is running. The next lower position,
        // 2, is then past the end, and D itself sits at 0, where it must not be called a second
        // time.
        for (auto& h : below) h->Dispose();
    });
    MessageBroker::Send(RemoveAllBelowSignal{});
    EXPECT_EQ(calls, (std::vector<std::string>{"D"}));
    last->Dispose();
}

TEST(MessageBroker, RemoveOfSomethingNeverAddedDoesNothing) {
    Platform::Engine engine;
    g_calls.clear();
    auto kept = MessageBroker::Add<RemoveMissingSignal>([](const RemoveMissingSignal&) { g_calls.push_back("kept"); });
    // The type has a subscriber, but this function is not it, so the entry stays.
    MessageBroker::Remove(&OnRemoveMissing);
    // Nobody subscribed to this type, so there is no entry at all to search.
    EXPECT_NO_THROW(MessageBroker::Remove(&OnNoList));
    MessageBroker::Send(RemoveMissingSignal{});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"kept"}));
    kept->Dispose();
}

TEST(MessageBroker, AThrowingCallbackEndsTheSendAndLeavesTheTableAsItWas) {
    Platform::Engine engine;
    std::vector<std::string> calls;
    // Lets the same subscriber fail in the first send and succeed in the second, with no change to
    // the subscriptions.
    bool fail = true;
    auto a = MessageBroker::Add<ThrowSignal>([&](const ThrowSignal&) { calls.push_back("A"); });
    auto thrower = MessageBroker::Add<ThrowSignal>([&](const ThrowSignal&) {
        calls.push_back("throw");
        if (fail) throw std::runtime_error("subscriber failed");
    });
    auto c = MessageBroker::Add<ThrowSignal>([&](const ThrowSignal&) { calls.push_back("C"); });
    // The exception passes straight through Send to the caller, and A, which is older than the
    // thrower, is not reached. The awaitable channel differs: it starts the remaining callbacks
    // and reports the failure through its task.
    EXPECT_THROW(MessageBroker::Send(ThrowSignal{}), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "throw"}));
    fail = false;
    calls.clear();
    // All three entries are still there in the same order; failing does not cost a subscriber its
    // place.
    MessageBroker::Send(ThrowSignal{});
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "throw", "A"}));
    for (auto& h : {a, thrower, c}) h->Dispose();
}

TEST(MessageBroker, MemberCallbacksCompareByFunctionAndTarget) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("listeners");
    auto* first = node->AddComponent<Listener>();
    auto* second = node->AddComponent<Listener>();
    first->Initialize();
    // A second Initialize must not double the subscription: the send below reaches first once.
    first->Initialize();
    second->Initialize();
    MessageBroker::Send(MemberSignal{5});
    EXPECT_EQ(first->received, (std::vector<int>{5}));
    EXPECT_EQ(second->received, (std::vector<int>{5}));

    // The function alone is not enough for a match: second has the same one registered and goes on
    // to receive 6.
    MessageBroker::Remove(first, &Listener::OnMember);
    MessageBroker::Send(MemberSignal{6});
    EXPECT_EQ(first->received, (std::vector<int>{5}));
    EXPECT_EQ(second->received, (std::vector<int>{5, 6}));
    MessageBroker::Remove(second, &Listener::OnMember);

    g_calls.clear();
    // The returned handle is dropped, which does not end the subscription: 7 is still heard. The
    // Remove with the same function and target ends it before 8 is sent.
    MessageBroker::Add(first, &Listener::OnMemberConst);
    MessageBroker::Send(MemberSignal{7});
    MessageBroker::Remove(first, &Listener::OnMemberConst);
    MessageBroker::Send(MemberSignal{8});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"const7"}));
}

TEST(MessageBroker, AMemberCallbackOfADestroyedComponentIsSkipped) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("listener");
    auto* listener = node->AddComponent<Listener>();
    int hits = 0;
    listener->hits = &hits;
    MessageBroker::Add(listener, &Listener::OnDestroyedTarget);
    MessageBroker::Send(DestroyedTargetSignal{});
    // The subscription is not removed by hand, so the next send comes upon a target that is gone
    // and has to pass over it.
    Platform::DestroyImmediate(node);
    MessageBroker::Send(DestroyedTargetSignal{});
    EXPECT_EQ(hits, 1);
}

TEST(MessageBroker, ASubscriptionTiedToANodeEndsWithIt) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("owner");
    int calls = 0;
    // No handle is kept here: the node takes over ending the subscription.
    IDisposableAddToExtensionMethods::AddTo(MessageBroker::Add<TiedSignal>([&](const TiedSignal&) { ++calls; }), node);
    MessageBroker::Send(TiedSignal{});
    // Unlike the DestroyImmediate in the test above, Destroy is followed by a step of the engine
    // before the subscription is expected to have ended.
    Platform::Destroy(node);
    engine.Step();
    MessageBroker::Send(TiedSignal{});
    EXPECT_EQ(calls, 1);
}

TEST(MessageBroker, TheTwoChannelsNeverHearEachOther) {
    Platform::Engine engine;
    int plain = 0, awaitable = 0;
    auto p = MessageBroker::Add<ChannelSignal>([&](const ChannelSignal&) { ++plain; });
    auto a = AsyncMessageBroker::Add<ChannelSignal>([&](const ChannelSignal&) -> Platform::Task<> {
        ++awaitable;
        co_return;
    });
    // Both subscribers name the same message type, so only the broker used for the send decides
    // which of them hears it.
    MessageBroker::Send(ChannelSignal{});
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(awaitable, 0);
    auto t = AsyncMessageBroker::SendAsync(ChannelSignal{});
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(awaitable, 1);
    p->Dispose();
    a->Dispose();
}

TEST(MessageBroker, SendsFromAnotherThreadThanTheEnginesAreRefusedBeforeAnyCall) {
    // The refusal exists only where thread checks are built in; elsewhere there is nothing to
    // test.
    if (!Platform::MainThread::kChecked) GTEST_SKIP() << "built without thread checks";
    Platform::Engine engine;
    int plain = 0, awaitable = 0;
    auto p = MessageBroker::Add<ThreadSignal>([&](const ThreadSignal&) { ++plain; });
    auto a = AsyncMessageBroker::Add<ThreadSignal>([&](const ThreadSignal&) -> Platform::Task<> {
        ++awaitable;
        co_return;
    });
    std::string plainFailure, awaitableFailure;
    // The exceptions are caught inside the thread because one leaving its function would terminate
    // the process. Only their texts are carried out.
    std::thread other([&] {
        try {
            MessageBroker::Send(ThreadSignal{});
        } catch (const Platform::InvalidOperationException& e) {
            plainFailure = e.what();
        }
        try {
            // The refusal is thrown by SendAsync itself, not stored in the task, so it arrives
            // before Forget is reached. A callback's own exception would stay in the task.
            AsyncMessageBroker::SendAsync(ThreadSignal{}).Forget();
        } catch (const Platform::InvalidOperationException& e) {
            awaitableFailure = e.what();
        }
    });
    // Joining first makes the strings written by the other thread readable here without a lock.
    other.join();
    EXPECT_NE(plainFailure.find("MessageBroker.Send"), std::string::npos) << plainFailure;
    EXPECT_NE(awaitableFailure.find("AsyncMessageBroker.SendAsync"), std::string::npos) << awaitableFailure;
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(awaitable, 0);

    // The refused sends left the subscriptions intact, so the same two subscribers answer on this
    // thread.
    MessageBroker::Send(ThreadSignal{});
    AsyncMessageBroker::SendAsync(ThreadSignal{}).Forget();
    EXPECT_EQ(plain, 1) << "the engine's own thread sends";
    EXPECT_EQ(awaitable, 1);
    p->Dispose();
    a->Dispose();
}

// The subscribers of both channels live in the running engine: one made inside another hears none of
// the outer's and leaves none behind, and one made after another has ended starts with none, even
// when the ended engine's subscriptions were never disposed.
TEST(MessageBroker, EachEngineHasItsOwnSubscribersOnBothChannels) {
    std::vector<std::string> heard;
    // Names no engine, so each call goes to the one running at that moment.
    const auto sendBoth = [] {
        MessageBroker::Send(EngineSignal{});
        Platform::Task<> sent = AsyncMessageBroker::SendAsync(EngineSignal{});
        EXPECT_TRUE(sent.IsCompleted());
    };
    // Lives outside the engine scopes so that the handle made in the inner engine outlasts both of
    // them.
    std::shared_ptr<IDisposable> leftOver;
    {
        Platform::Engine outer;
        auto plain = MessageBroker::Add<EngineSignal>([&](const EngineSignal&) { heard.push_back("outer"); });
        auto awaitable = AsyncMessageBroker::Add<EngineSignal>([&](const EngineSignal&) -> Platform::Task<> {
            heard.push_back("outer async");
            co_return;
        });
        {
            // Takes over as the running engine until the closing brace; after that the outer one
            // is current again.
            Platform::Engine inner;
            sendBoth();
            EXPECT_TRUE(heard.empty()) << "the inner engine hears none of the outer's";
            leftOver = MessageBroker::Add<EngineSignal>([&](const EngineSignal&) { heard.push_back("inner"); });
            sendBoth();
            EXPECT_EQ(heard, std::vector<std::string>{"inner"});
        }
        heard.clear();
        sendBoth();
        EXPECT_EQ(heard, (std::vector<std::string>{"outer", "outer async"})) << "the outer's are back, the inner's are gone";
    }
    heard.clear();
    // None of the handles from the ended engines was disposed, so an empty log shows that the
    // subscriptions went with their engines.
    Platform::Engine next;
    sendBoth();
    EXPECT_TRUE(heard.empty()) << "a new engine starts with no subscriber";
    EXPECT_NO_THROW(leftOver->Dispose()) << "a handle outliving its engine ends nothing of this one";
}

TEST(MessageBroker, WithNoEngineASendFindsNoSubscriberAndAnAddIsRefused) {
    // A send with nobody to hear it is harmless and returns normally, but an Add without an engine
    // has nowhere to keep the subscription and throws.
    EXPECT_NO_THROW(MessageBroker::Send(NoEngineSignal{}));
    EXPECT_TRUE(AsyncMessageBroker::SendAsync(NoEngineSignal{}).IsCompleted());
    EXPECT_THROW(MessageBroker::Add<NoEngineSignal>([](const NoEngineSignal&) {}), Platform::InvalidOperationException);
}

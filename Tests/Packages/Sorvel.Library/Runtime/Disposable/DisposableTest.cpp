/*
 * Covers the life of disposable values: creating them from an action, disposing a whole list, and
 * tying them to a node or component so that they are disposed when it is destroyed. AddTo does the
 * tying through a DestroyEventListener on the node, which it creates once and then reuses. Two
 * kinds of value are used to tell the layers apart: those from Disposable::Create run their action
 * at most once successfully, while the counting one records every Dispose it receives. Failures
 * during destruction go to a process-wide handler, which one test replaces for its own duration.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/DestroyEventListener.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/Task.h"

using namespace Sorvel;
using Sorvel::IDisposableAddToExtensionMethods::AddTo;

namespace {

// Counts every Dispose, unlike the once-only disposables.
class CountingDisposable final : public IDisposable {
public:
    void Dispose() override { ++count; }
    int count = 0;
};

struct Owner final : Platform::Component {};

// Captures what reaches the handler of unobserved failures.
std::vector<std::string> g_reported;
// An exception_ptr gives no access to its message, so it is rethrown here and caught again to read
// what().
void Capture(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        g_reported.emplace_back(ex.what());
    }
}
// Swaps the failure handler for the length of a scope and puts the former one back on exit, even
// when the test leaves early. The old messages are cleared first, so that a test sees only its
// own.
struct ReportCapture {
    ReportCapture() {
        g_reported.clear();
        previous = Platform::TaskFailures::SetHandler(&Capture);
    }
    ~ReportCapture() { Platform::TaskFailures::SetHandler(previous); }
    Platform::TaskFailures::Handler previous;
};

}  // namespace

TEST(Disposable, EmptyIsOneSharedInstanceThatDoesNothing) {
    const auto& empty = Disposable::Empty();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty, Disposable::Empty());
    EXPECT_NO_THROW({
        empty->Dispose();
        empty->Dispose();
    });
}

TEST(Disposable, CreateRunsItsActionOnTheFirstDisposeOnly) {
    int runs = 0;
    auto d = Disposable::Create([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    d->Dispose();
    d->Dispose();
    d->Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(Disposable, CreateRunsAFailedActionAgainOnTheNextDispose) {
    int runs = 0;
    auto d = Disposable::Create([&] {
        // The action counts as done only once it returns. The first Dispose throws and leaves it
        // pending, the second runs it to the end, and the third does nothing, so runs is 2.
        if (++runs == 1) throw std::runtime_error("first try fails");
    });
    EXPECT_THROW(d->Dispose(), std::runtime_error);
    d->Dispose();
    d->Dispose();
    EXPECT_EQ(runs, 2);
}

TEST(Disposable, CreateRefusesAnEmptyAction) {
    EXPECT_THROW(Disposable::Create(nullptr), Platform::ArgumentNullException);
}

// Cleanup is explicit: letting the last shared_ptr go frees the object without running its action.
TEST(Disposable, DroppingAHandleDoesNotDisposeIt) {
    int runs = 0;
    { auto d = Disposable::Create([&] { ++runs; }); }
    EXPECT_EQ(runs, 0);
}

TEST(DisposableList, DisposesFirstToLastIncludingElementsAppendedMeanwhile) {
    std::vector<std::string> order;
    std::vector<std::shared_ptr<IDisposable>> list;
    list.push_back(Disposable::Create([&] {
        order.push_back("a");
        // The list grows while it is being disposed, and push_back may move its storage. The walk
        // must therefore look at the current size and elements at each step, and the new entry
        // comes after b.
        list.push_back(Disposable::Create([&] { order.push_back("late"); }));
    }));
    list.push_back(Disposable::Create([&] { order.push_back("b"); }));
    IDisposableExtensionMethods::Dispose(list);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "late"}));
}

TEST(DisposableList, NullElementFailsAfterTheEarlierOnes) {
    auto first = std::make_shared<CountingDisposable>();
    auto last = std::make_shared<CountingDisposable>();
    std::vector<std::shared_ptr<CountingDisposable>> list{first, nullptr, last};
    // There is no check of the whole list beforehand: the first element is disposed, the null one
    // throws, and the last is never reached.
    EXPECT_THROW(IDisposableExtensionMethods::Dispose(list), Platform::NullReferenceException);
    EXPECT_EQ(first->count, 1);
    EXPECT_EQ(last->count, 0);
}

TEST(AddTo, OneListenerServesEveryValueAndDisposesThemInTieOrder) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("owner");
    std::vector<int> order;
    AddTo(Disposable::Create([&] { order.push_back(1); }), node);
    AddTo(Disposable::Create([&] { order.push_back(2); }), node);
    // The second AddTo found the listener left by the first, so the order of ties is kept in one
    // place.
    EXPECT_EQ(node->GetComponents<DestroyEventListener>().size(), 1u);
    EXPECT_TRUE(order.empty());

    Platform::Destroy(node);
    EXPECT_TRUE(order.empty());  // destruction waits for the end of the frame
    engine.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(AddTo, ComponentOwnerReturnsTheValueAndDisposesItAgainWhenTheNodeGoes) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("owner");
    auto* owner = node->AddComponent<Owner>();
    auto value = std::make_shared<CountingDisposable>();
    int actionRuns = 0;
    auto once = Disposable::Create([&] { ++actionRuns; });

    EXPECT_EQ(AddTo(value, owner), value);
    EXPECT_EQ(AddTo(once, owner), once);
    value->Dispose();
    once->Dispose();
    Platform::DestroyImmediate(node);

    // One Dispose came from the test and one from the node's destruction. A value tied to an owner
    // must therefore tolerate being disposed twice.
    EXPECT_EQ(value->count, 2);  // the tie is never undone
    EXPECT_EQ(actionRuns, 1);    // the once-only disposable acts once
}

TEST(AddTo, DisposesOnANodeThatNeverBecameActive) {
    Platform::Engine engine;
    Platform::Node* parent = Platform::Node::Create("parent");
    // Deactivated before the child exists, so the child is never active in the hierarchy. The tie
    // must not depend on the listener having been woken or enabled.
    parent->SetActive(false);
    Platform::Node* child = Platform::Node::Create("child", parent);
    auto value = std::make_shared<CountingDisposable>();
    AddTo(value, child);
    Platform::DestroyImmediate(parent);
    EXPECT_EQ(value->count, 1);
}

TEST(AddTo, NullOwnerFailsAndTiesNothing) {
    Platform::Engine engine;
    auto value = std::make_shared<CountingDisposable>();
    // The casts choose between the node and the component overload, which a bare nullptr could not
    // do.
    EXPECT_THROW(AddTo(value, static_cast<Platform::Node*>(nullptr)), Platform::NullReferenceException);
    EXPECT_THROW(AddTo(value, static_cast<Platform::Component*>(nullptr)), Platform::NullReferenceException);
    EXPECT_EQ(value.use_count(), 1);  // nobody else holds it
}

TEST(AddTo, AThrowingDisposalSkipsTheLaterOnesAndIsReported) {
    // Declared before the engine and so destroyed after it, which keeps the capturing handler in
    // place while the engine shuts down.
    ReportCapture capture;
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("owner");
    auto before = std::make_shared<CountingDisposable>();
    auto after = std::make_shared<CountingDisposable>();
    AddTo(before, node);
    AddTo(Disposable::Create([] { throw std::runtime_error("disposal failed"); }), node);
    AddTo(after, node);

    // The exception does not come out of this call; it ends the listener's run of disposals and is
    // passed to the failure handler.
    Platform::DestroyImmediate(node);
    EXPECT_EQ(before->count, 1);
    EXPECT_EQ(after->count, 0);
    EXPECT_EQ(g_reported, (std::vector<std::string>{"disposal failed"}));
}

TEST(DestroyEventListener, RunsItsCallbackOnceAndForgetsIt) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("owner");
    auto* listener = node->AddComponent<DestroyEventListener>();
    int runs = 0;
    listener->OnDestroyed = [&] { ++runs; };
    // Adding with += keeps the callback assigned before it, so one destruction gives 1 + 10 = 11.
    listener->OnDestroyed += [&] { runs += 10; };
    Platform::DestroyImmediate(node);
    EXPECT_EQ(runs, 11);
}

TEST(DestroyEventListener, DestroyingOnlyTheListenerLeavesTheNodeSafeToDestroy) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("owner");
    auto value = std::make_shared<CountingDisposable>();
    AddTo(value, node);
    // Destroying the listener by itself already disposes what was tied to it. The node's own
    // destruction later finds no listener, so the count stays at 1.
    Platform::DestroyImmediate(node->GetComponent<DestroyEventListener>());
    EXPECT_EQ(value->count, 1);
    Platform::DestroyImmediate(node);
    EXPECT_EQ(value->count, 1);
}

/*
 * Exercises callback slots: callbacks join with Add, run in the order they were added on Invoke,
 * and leave when the handle that Add returned is disposed or when the node they were tied to is
 * destroyed. The function variant works the same way but also hands back the result of the last
 * callback. Several tests change the slot while it is running, which fixes what an Invoke in
 * progress may and may not see. Most outcomes are read from a list of strings that the callbacks
 * append to, so both the order and the number of calls are checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/DisposableAction.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/DisposableFunc.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

using namespace Sorvel;

namespace {

// Plain functions cannot capture a local list, so they write here; a test that uses them has to
// clear it first. They are used where the same callback must be added twice and recognized as
// equal.
std::vector<std::string> g_calls;
void CallF() { g_calls.push_back("F"); }
void CallG() { g_calls.push_back("G"); }

struct Owner final : Platform::Component {};

}  // namespace

TEST(DisposableAction, InvokesInAddOrderUntilAHandleIsDisposed) {
    DisposableAction<> slot;
    std::vector<std::string> calls;
    auto a = slot.Add([&] { calls.push_back("A"); });
    auto b = slot.Add([&] { calls.push_back("B"); });
    slot.Invoke();
    a->Dispose();
    slot.Invoke();
    // The first Invoke gives A and B; with A gone the second gives only B.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "B"}));
}

TEST(DisposableAction, EmptySlotInvokesNothing) {
    DisposableAction<int> slot;
    EXPECT_NO_THROW(slot.Invoke(3));
    EXPECT_EQ(slot.Count(), 0u);
}

TEST(DisposableAction, PassesItsArgumentsToEveryCallback) {
    DisposableAction<int, std::string> slot([](int, std::string) {});
    std::vector<std::string> seen;
    // The returned handle is dropped, which does not remove the callback.
    slot.Add([&](int n, std::string s) { seen.push_back(s + std::to_string(n)); });
    slot.Add([&](int n, std::string s) { seen.push_back(std::to_string(n) + s); });
    slot.Invoke(7, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"x7", "7x"}));
    EXPECT_EQ(slot.Count(), 3u);  // the constructor's callback counts too
}

TEST(DisposableAction, SameCallbackTwiceThenOneHandleDisposedLeavesOneCall) {
    g_calls.clear();
    DisposableAction<> slot;
    auto first = slot.Add(&CallF);
    slot.Add(&CallF);
    first->Dispose();
    first->Dispose();  // once-only: no second removal
    slot.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"F"}));
}

TEST(DisposableAction, AHandleTakesOutTheMostRecentOccurrenceOfItsCallback) {
    g_calls.clear();
    DisposableAction<> slot;
    auto firstF = slot.Add(&CallF);
    slot.Add(&CallG);
    slot.Add(&CallF);
    // Removal goes by the callback's value and searches from the end. From F, G, F the last F is
    // taken out even though this handle came from the first, leaving F, G.
    firstF->Dispose();
    slot.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"F", "G"}));
}

TEST(DisposableAction, CallbacksAddedDuringInvokeWaitForTheNextInvoke) {
    DisposableAction<> slot;
    int late = 0;
    bool added = false;
    slot.Add([&] {
        // Without the flag, every Invoke would add one more callback.
        if (!added) {
            added = true;
            slot.Add([&] { ++late; });
        }
    });
    slot.Invoke();
    EXPECT_EQ(late, 0);
    slot.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(DisposableAction, ACallbackMayDisposeItsOwnHandleWhileRunning) {
    DisposableAction<> slot;
    std::vector<std::string> calls;
    // Declared before the Add so that the lambda can capture it by reference; it is filled by the
    // time Invoke runs the callback.
    std::shared_ptr<IDisposable> self;
    self = slot.Add([&] {
        calls.push_back("self");
        self->Dispose();
    });
    slot.Add([&] { calls.push_back("other"); });
    // The callback that removes itself must not make the slot skip its neighbour: this pass still
    // gives self and other, and the next gives only other.
    slot.Invoke();
    slot.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "other", "other"}));
}

TEST(DisposableAction, OwnerTiedCallbacksLeaveWhenTheNodeIsDestroyed) {
    Platform::Engine engine;
    Platform::Node* byNode = Platform::Node::Create("byNode");
    Platform::Node* byComponent = Platform::Node::Create("byComponent");
    auto* owner = byComponent->AddComponent<Owner>();
    DisposableAction<> slot;
    std::vector<std::string> calls;
    slot.Add(byNode, [&] { calls.push_back("node"); });
    slot.Add(owner, [&] { calls.push_back("component"); });
    slot.Invoke();
    // The callback tied directly to this node goes with it, while the one tied to a component
    // stays until that component's node is destroyed, so the third Invoke adds nothing.
    Platform::DestroyImmediate(byNode);
    slot.Invoke();
    Platform::DestroyImmediate(byComponent);
    slot.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"node", "component", "component"}));
}

TEST(DisposableAction, AHandleThatOutlivesItsSlotDisposesToNothing) {
    // Lives outside the block so that it is still held after the slot has been destroyed.
    std::shared_ptr<IDisposable> handle;
    {
        DisposableAction<> slot;
        handle = slot.Add([] {});
    }
    EXPECT_NO_THROW(handle->Dispose());
}

TEST(DisposableAction, SlotIsUsableThroughItsInterface) {
    DisposableAction<int> slot;
    IDisposableAction<int>& joinable = slot;
    int sum = 0;
    auto h = joinable.Add([&](int n) { sum += n; });
    slot.Invoke(4);
    h->Dispose();
    slot.Invoke(4);
    EXPECT_EQ(sum, 4);
}

TEST(DisposableFunc, ReturnsTheLastResultOrTheDefaultWhenEmpty) {
    DisposableFunc<int> slot;
    EXPECT_EQ(slot.Invoke(), 0);
    std::vector<std::string> calls;
    auto a = slot.Add([&] {
        calls.push_back("A");
        return 1;
    });
    slot.Add([&] {
        calls.push_back("B");
        return 2;
    });
    // Both callbacks run, but only the last one's 2 is returned. Removing A afterwards therefore
    // leaves the result as it was.
    EXPECT_EQ(slot.Invoke(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    a->Dispose();
    EXPECT_EQ(slot.Invoke(), 2);
}

TEST(DisposableFunc, ArgumentFormsReturnTheLastResult) {
    DisposableFunc<int, std::string> one;
    EXPECT_EQ(one.Invoke(5), "");
    one.Add([](int n) { return std::string(static_cast<size_t>(n), 'a'); });
    auto last = one.Add([](int n) { return std::to_string(n); });
    EXPECT_EQ(one.Invoke(3), "3");
    // With the last callback gone the earlier one supplies the result again: three times the
    // letter a instead of the text 3.
    last->Dispose();
    EXPECT_EQ(one.Invoke(3), "aaa");

    DisposableFunc<int, int, int> two([](int a, int b) { return a + b; });
    EXPECT_EQ(two.Invoke(2, 3), 5);
    two.Add([](int a, int b) { return a * b; });
    // The constructor's callback still runs first and gives 5, but the added one is last, so its 2
    // * 3 = 6 is returned.
    EXPECT_EQ(two.Invoke(2, 3), 6);
}

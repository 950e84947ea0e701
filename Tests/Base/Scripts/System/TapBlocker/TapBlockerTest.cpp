/*
 * Checks a gate that stays blocked while at least one handle holds it, along with its notices and
 * the overlay node that mirrors it. The fixture writes change notices, add hooks and remove hooks
 * into one list, so tests can compare the order of calls as well as their number. Blocking gives a
 * change and then an add, disposing a handle gives a change and then a remove. Some tests empty
 * the list after their set-up, to look only at the step that follows.
 */
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlockerComponent.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

namespace MyProject {
namespace {

// Each case runs in its own engine, so it starts with an open gate; every hook call is recorded.
class TapBlockerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The state is read when the notice arrives, which shows that the list has already changed
        // by then: the first Block logs change:blocked, not change:open.
        TapBlocker::OnChange().Subscribe([this] { events.push_back(TapBlocker::IsBlock() ? "change:blocked" : "change:open"); });
        TapBlocker::OnAdd() = [this](TapBlocker& b) { events.push_back("add:" + b.Name()); };
        TapBlocker::OnRemove() = [this](TapBlocker& b) { events.push_back("remove:" + b.Name()); };
    }
    Platform::Engine engine;
    std::vector<std::string> events;
};

TEST_F(TapBlockerTest, GateOpensOnlyWhenTheLastHandleIsReleasedInAnyOrder) {
    auto outer = TapBlocker::Block("outer");
    auto inner = TapBlocker::Block("inner");
    EXPECT_EQ(TapBlocker::BlockCount(), 2);
    outer->Dispose();  // oldest first
    EXPECT_TRUE(TapBlocker::IsBlock());
    ASSERT_EQ(TapBlocker::Blockers().size(), 1u);
    EXPECT_EQ(TapBlocker::Blockers()[0]->Name(), "inner");
    inner->Dispose();
    EXPECT_FALSE(TapBlocker::IsBlock());
    // Releasing outer still logs change:blocked because inner holds the gate. A notice comes with
    // each of these count changes, not only when the gate flips.
    EXPECT_EQ(events, (std::vector<std::string>{"change:blocked", "add:outer", "change:blocked", "add:inner",
                                                "change:blocked", "remove:outer", "change:open", "remove:inner"}));
}

TEST_F(TapBlockerTest, SecondDisposeAndDroppingADisposedHandleDoNothing) {
    auto a = TapBlocker::Block("a");
    auto b = TapBlocker::Block("a");  // same name, independent block
    a->Dispose();
    a->Dispose();
    a.reset();
    EXPECT_TRUE(TapBlocker::IsBlock());
    // b has the same name but is not released yet, so the one remove:a belongs to a, after two
    // Dispose calls and the drop of its pointer.
    EXPECT_EQ(std::count(events.begin(), events.end(), "remove:a"), 1);
    b->Dispose();
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(TapBlockerTest, DroppingTheLastOwnerReleasesTheBlock) {
    {
        auto scope = TapBlocker::Block("scope");
        EXPECT_TRUE(TapBlocker::IsBlock());
    }
    EXPECT_FALSE(TapBlocker::IsBlock());
    // Release by destruction runs the remove hook too, with the name still readable, and after the
    // change notice.
    EXPECT_EQ(events.back(), "remove:scope");
}

TEST_F(TapBlockerTest, NamelessBlocksTakeTheNameHookOrEmpty) {
    auto unnamed = TapBlocker::Block();
    EXPECT_EQ(unnamed->Name(), "");
    // Set between the two blocks: the hook is asked when a block is made without a name, so
    // unnamed keeps its empty one.
    TapBlocker::OnGetName() = [] { return std::string("from hook"); };
    auto named = TapBlocker::Block();
    EXPECT_EQ(named->Name(), "from hook");
}

TEST_F(TapBlockerTest, BlockIfFalseChangesNothingAndTrueIsANamelessBlock) {
    // False gives a null handle, not an inert one, so a caller has to check it before calling
    // Dispose.
    EXPECT_EQ(TapBlocker::BlockIf(false), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(TapBlocker::IsBlock());
    auto handle = TapBlocker::BlockIf(true);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Name(), "");
    EXPECT_TRUE(TapBlocker::IsBlock());
}

TEST_F(TapBlockerTest, ClearDisposesNewestFirstWithoutChangeNoticesUnlessAsked) {
    auto a = TapBlocker::Block("a");
    auto b = TapBlocker::Block("b");
    auto c = TapBlocker::Block("c");
    events.clear();
    TapBlocker::Clear();
    EXPECT_FALSE(TapBlocker::IsBlock());
    // No change entry appears although the gate opened. A listener that mirrors the gate hears
    // nothing from a plain Clear; it takes Clear(true) to tell it.
    EXPECT_EQ(events, (std::vector<std::string>{"remove:c", "remove:b", "remove:a"}));
    EXPECT_TRUE(a->IsDisposed() && b->IsDisposed() && c->IsDisposed());
    events.clear();
    a->Dispose();
    EXPECT_TRUE(events.empty()) << "a cleared handle is already disposed";

    auto d = TapBlocker::Block("d");
    auto e = TapBlocker::Block("e");
    events.clear();
    TapBlocker::Clear(true);
    // Two blocks go, but change:open comes once and last, after the removals.
    EXPECT_EQ(std::count(events.begin(), events.end(), "change:open"), 1);
    EXPECT_EQ(events.back(), "change:open");

    events.clear();
    TapBlocker::Clear(true);
    EXPECT_TRUE(events.empty()) << "an open gate clears silently";
}

TEST_F(TapBlockerTest, HookFailureReachesTheCallerAfterTheListChanged) {
    TapBlocker::OnAdd() = [](TapBlocker&) { throw std::runtime_error("hook"); };
    EXPECT_THROW(TapBlocker::Block("x"), std::runtime_error);
    // The handle was never handed out, so its owner went with the failure and released it.
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(TapBlockerTest, OverlayNodeIsActiveExactlyWhileBlocked) {
    // Made before the component exists, so no notice of this block can reach it; it has to read
    // the current state when it wakes.
    auto early = TapBlocker::Block("early");
    Platform::Node* overlay = Platform::Node::Create("TapBlocker");
    overlay->AddComponent<TapBlockerComponent>();
    EXPECT_TRUE(overlay->ActiveSelf()) << "a block alive at wake shows the overlay at once";
    early->Dispose();
    EXPECT_FALSE(overlay->ActiveSelf());

    // Two handles show that the overlay follows the gate and not the single release: it stays
    // active when inner goes and hides when outer goes. Its subscription must last while the node
    // is inactive, or it could hide but never come back.
    auto outer = TapBlocker::Block();
    auto inner = TapBlocker::Block();
    EXPECT_TRUE(overlay->ActiveSelf()) << "an inactive overlay still hears the next block";
    inner->Dispose();
    EXPECT_TRUE(overlay->ActiveSelf());
    outer->Dispose();
    EXPECT_FALSE(overlay->ActiveSelf());

    Platform::DestroyImmediate(overlay);
    // Kept in a local, since a discarded handle would release the block before the check below.
    auto after = TapBlocker::Block();  // no call into the destroyed component
    EXPECT_TRUE(TapBlocker::IsBlock());
}

TEST_F(TapBlockerTest, OverlayWithoutBlockHidesItselfAtWake) {
    Platform::Node* overlay = Platform::Node::Create("TapBlocker");
    overlay->AddComponent<TapBlockerComponent>();
    // No notice has been sent in this test, so the inactive state can only come from the
    // component's own check at wake.
    EXPECT_FALSE(overlay->ActiveSelf());
}

}  // namespace
}  // namespace MyProject

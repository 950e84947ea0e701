/*
 * Checks when nodes and components are torn down, in what order their callbacks run, and what
 * handles and tokens report afterwards. Tests attach recorders to nodes, let hooks destroy things
 * in the middle of a callback, and compare the journal with the expected lines. Destroy queues the
 * object until the end of a frame, while DestroyImmediate finishes the teardown before the
 * outermost call returns. Taking the journal also empties it, so a Take just before the action
 * discards the setup lines.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "CoreTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Tasks/CancellationToken.h"

using namespace Platform;
using CoreTest::Journal;
using CoreTest::PhaseRecorder;
using CoreTest::QuietRecorder;
using CoreTest::Recorder;
using Lines = std::vector<std::string>;

namespace {

struct DestroyTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    // On an active node Awake and OnEnable run before this returns, so the hook can already fire
    // while the caller's variable for the result is still unset. The node owns the recorder; the
    // pointer is good until that component is destroyed.
    Recorder* Add(Node* n, const char* label, Recorder::Hook hook = {}) {
        return n->AddComponent<Recorder>(journal, label, std::move(hook));
    }
    // Only the non-update lines.
    Lines Events() {
        // Matching "Update" anywhere in the line drops Update, FixedUpdate and LateUpdate
        // together. The journal is emptied, so a second call sees just what came later.
        Lines out;
        for (auto& l : journal.Take())
            if (l.find("Update") == std::string::npos) out.push_back(l);
        return out;
    }
};

}  // namespace

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrameAfterRender) {
    Node* n = Node::Create("n");
    Ref<Node> ref = n;
    Ref<Recorder> rec = Add(n, "A", [&](Recorder&, std::string_view ev) {
        if (ev == "Update") Destroy(n);
    });
    // Watching these two phases puts markers in the same journal, which pins the teardown between
    // them: after Render and before EndOfFrame.
    engine.GetSystem<PhaseRecorder>().Watch(&journal, {FramePhase::Render, FramePhase::EndOfFrame});
    journal.Take();
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "A.Update", "A.FixedUpdate", "A.LateUpdate", "Render", "A.OnDisable",
                                     "A.OnDestroy", "EndOfFrame"}))
        << "the node lives and updates for the rest of the frame";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rec);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_EQ(engine.Scenes().GetActiveScene()->RootCount(), 0);
}

TEST_F(DestroyTest, DestroyOutsideAFrameWaitsForTheNextFrameEnd) {
    Node* n = Node::Create("n");
    Ref<Node> ref = n;
    Add(n, "A");
    Destroy(n);
    // Queuing the same node twice must not run its teardown twice; the journal below holds a
    // single OnDisable and OnDestroy.
    Destroy(n);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(IsNull(n));
    EXPECT_TRUE(n->IsDestroyQueued());
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Events(), (Lines{"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnDestroy"})) << "callbacks run once";
}

TEST_F(DestroyTest, DestroyImmediateRunsDisableThenDestroyAtOnce) {
    Node* n = Node::Create("n");
    Node* child = Node::Create("child", n);
    Ref<Node> nodeRef = n, childRef = child;
    Ref<Recorder> a = Add(n, "A");
    Recorder* off = Add(n, "Off");
    // This writes Off.OnDisable at once, and the Take below discards it. Off therefore has no
    // OnDisable left to receive when the node goes.
    off->SetEnabled(false);
    Ref<Component> b = Add(child, "B");
    journal.Take();
    DestroyImmediate(n);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable", "B.OnDisable", "A.OnDestroy", "Off.OnDestroy", "B.OnDestroy"}))
        << "the whole subtree is disabled before anything is destroyed; disabled ones get OnDestroy only";
    for (bool alive : {static_cast<bool>(nodeRef), static_cast<bool>(childRef), static_cast<bool>(a), static_cast<bool>(b)})
        EXPECT_FALSE(alive);
    EXPECT_TRUE(IsNull(a.Get()));
    // A handle to a destroyed object compares equal to null even though it was once set.
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(b.IsDestroyed());
    engine.Step();
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(DestroyTest, NeverAwokenComponentsGetNoCallbacks) {
    Node* n = Node::Create("n");
    // The node is made inactive before the component is added, so Awake has not run. Without an
    // Awake there is nothing to pair with OnDisable or OnDestroy, and teardown stays silent.
    n->SetActive(false);
    Ref<Recorder> a = Add(n, "A");
    DestroyImmediate(n);
    EXPECT_EQ(journal.Take(), Lines{});
    EXPECT_FALSE(a);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheNode) {
    Node* n = Node::Create("n");
    Recorder* a = Add(n, "A");
    Ref<Recorder> ref = a;
    Add(n, "B");
    Destroy(a);
    EXPECT_EQ(n->GetComponent<Recorder>(), a) << "still there until the frame ends";
    engine.Step();
    EXPECT_FALSE(ref);
    ASSERT_NE(n->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(n->GetComponent<Recorder>()->Label(), "B");
    EXPECT_FALSE(IsNull(n));
    // The extra frame would expose a component left in the destroy queue, since its callbacks
    // would show up a second time.
    engine.Step();
    EXPECT_EQ(Events(), (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.OnDisable",
                               "A.OnDestroy"}));
}

TEST_F(DestroyTest, RefsSeeDestructionThroughAnyHandleMadeBeforeIt) {
    Node* n = Node::Create("n");
    auto* q = n->AddComponent<QuietRecorder>(journal, "Q");
    Ref<Component> asBase = q;
    Ref<QuietRecorder> asSelf = q;
    Ref<Object> asObject(static_cast<Object*>(n));
    Ref<Component> copied = asSelf;  // converting copy shares the liveness record
    // Destroying the node takes its component along, so the handles to q expire together with the
    // one to n, whatever type they were declared with.
    DestroyImmediate(n);
    EXPECT_FALSE(asBase);
    EXPECT_FALSE(asSelf);
    EXPECT_FALSE(asObject);
    EXPECT_FALSE(copied);
    // The address in q is only compared here. The component behind it is gone, so it must not be
    // dereferenced.
    EXPECT_EQ(asSelf.Raw(), q) << "identity survives for comparison";
    EXPECT_TRUE(Ref<Node>() == nullptr);
    EXPECT_FALSE(Ref<Node>().IsDestroyed()) << "an unset handle is not a destroyed one";
}

TEST_F(DestroyTest, HandlesTakenDuringOnDestroyReadAsDestroyedAfterwards) {
    Node* n = Node::Create("n");
    Ref<Node> late;
    Add(n, "A", [&](Recorder& self, std::string_view ev) {
        if (ev == "OnDestroy") late = self.GetNode();  // the node's first handle, made mid-destruction
    });
    // The handle does not exist when teardown begins. Marking just the handles known at the start
    // would leave this one reading as alive.
    DestroyImmediate(n);
    EXPECT_TRUE(late.IsDestroyed());
    EXPECT_FALSE(late);
}

TEST_F(DestroyTest, DestroyTokenFiresOnceWhenTheNodeGoes) {
    Node* n = Node::Create("n");
    Node* child = Node::Create("child", n);
    CancellationToken token = n->DestroyToken();
    // The child is not destroyed by name; its token has to fire because its parent's teardown
    // reaches it.
    CancellationToken childToken = child->DestroyToken();
    EXPECT_TRUE(token == n->DestroyToken()) << "one token per node";
    int fired = 0;
    token.Register([&] { ++fired; });
    Destroy(n);
    EXPECT_FALSE(token.IsCancellationRequested()) << "a deferred destroy fires it at the end of the frame";
    engine.Step();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(childToken.IsCancellationRequested()) << "children go with the parent";
    engine.Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(DestroyTest, DestroyTokenAskedForDuringOnDestroyReadsFired) {
    Node* n = Node::Create("n");
    CancellationToken got;
    Add(n, "A", [&](Recorder& self, std::string_view ev) {
        if (ev == "OnDestroy") got = self.GetNode()->DestroyToken();
    });
    int fired = 0;
    DestroyImmediate(n);
    // The token is used after its node is gone, so its state must not live inside the node.
    got.Register([&] { ++fired; });
    EXPECT_TRUE(got.IsCancellationRequested());
    EXPECT_EQ(fired, 1) << "registering on a fired token runs at once";
}

TEST_F(DestroyTest, DestroyTokenCallbacksMayDestroyOtherNodes) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Ref<Node> bRef = b;
    Add(b, "B");
    // The callback runs a complete teardown of b nested inside that of a. Node a has no
    // components, so the journal holds nothing but B's lines.
    a->DestroyToken().Register([&] { DestroyImmediate(b); });
    DestroyImmediate(a);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(Events(), (Lines{"B.Awake", "B.OnEnable", "B.OnDisable", "B.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingTheOwnNodeInsideUpdateIsSafe) {
    Node* n = Node::Create("n");
    Ref<Node> ref = n;
    Add(n, "A", [&](Recorder& self, std::string_view ev) {
        // The engine is still inside A's Update when the node and both components go. B is next in
        // the update list and must be skipped, and neither component may reach FixedUpdate or
        // LateUpdate.
        if (ev == "Update") DestroyImmediate(self.GetNode());
    });
    Add(n, "B");
    journal.Take();
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "B.Start", "A.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy",
                                     "B.OnDestroy"}));
    EXPECT_FALSE(ref);
    engine.Step();
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(DestroyTest, DestroyingSiblingsWhileASubtreeIsDeactivatedMissesNoOne) {
    Node* parent = Node::Create("parent");
    Node* c1 = Node::Create("c1", parent);
    Node* c2 = Node::Create("c2", parent);
    Node* c3 = Node::Create("c3", parent);
    Add(c1, "C1");
    Add(c2, "C2", [&](Recorder&, std::string_view ev) {
        // When C2 is visited the children are c1, c2, c3 at 0, 1, 2. Removing c1 moves c3 to 1, so
        // a walk that simply went on to index 2 would miss it. C1 was already disabled and gets
        // OnDestroy alone.
        if (ev == "OnDisable") DestroyImmediate(c1);  // removes an already visited sibling
    });
    Add(c3, "C3");
    journal.Take();
    parent->SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"C1.OnDisable", "C2.OnDisable", "C1.OnDestroy", "C3.OnDisable"}));
    EXPECT_FALSE(c3->ActiveInHierarchy());
    EXPECT_EQ(parent->ChildCount(), 2);
}

TEST_F(DestroyTest, DestroyingChildrenAndSiblingsDuringDestructionRunsEachOnce) {
    Node* parent = Node::Create("parent");
    Node* c1 = Node::Create("c1", parent);
    Node* c2 = Node::Create("c2", parent);
    Node* other = Node::Create("other");
    Add(parent, "P", [&](Recorder&, std::string_view ev) {
        // The three calls differ: c2 is already part of the running teardown and is left to it,
        // other is torn down completely inside this hook, and parent is ignored because it is
        // already being destroyed.
        if (ev == "OnDestroy") {
            DestroyImmediate(c2);     // a child not yet reached by the walk
            DestroyImmediate(other);  // an unrelated node
            DestroyImmediate(parent); // itself again
        }
    });
    Add(c1, "C1", [&](Recorder&, std::string_view ev) {
        // The new node hangs under a parent that is going down. Its recorder gets no Awake, and so
        // no OnDestroy either, which is why "Late" is absent from the expected lines.
        if (ev == "OnDisable") Node::Create("late", c1)->AddComponent<Recorder>(journal, "Late");
    });
    Add(c2, "C2");
    Add(other, "O");
    journal.Take();
    DestroyImmediate(parent);
    EXPECT_EQ(journal.Take(), (Lines{"P.OnDisable", "C1.OnDisable", "C2.OnDisable", "P.OnDestroy", "O.OnDisable",
                                     "O.OnDestroy", "C1.OnDestroy", "C2.OnDestroy"}))
        << "a child already going down is left to the walk; one made meanwhile is never woken";
    EXPECT_EQ(engine.Scenes().GetActiveScene()->RootCount(), 0);
}

TEST_F(DestroyTest, DestroyingAnAncestorFromADescendantsOnDestroyIsSafe) {
    Node* top = Node::Create("top");
    Node* mid = Node::Create("mid", top);
    Node* leaf = Node::Create("leaf", mid);
    Ref<Node> topRef = top;
    Add(top, "T");
    Add(leaf, "L", [&](Recorder&, std::string_view ev) {
        // Here top is the parent of the node whose teardown is running. The leaf lies below both,
        // yet its callbacks must not repeat when top goes, and top must be gone by the time the
        // outer call returns.
        if (ev == "OnDestroy") DestroyImmediate(top);
    });
    journal.Take();
    DestroyImmediate(mid);
    EXPECT_FALSE(topRef);
    EXPECT_EQ(journal.Take(), (Lines{"L.OnDisable", "L.OnDestroy", "T.OnDisable", "T.OnDestroy"}));
    EXPECT_EQ(engine.Scenes().GetActiveScene()->RootCount(), 0);
}

TEST_F(DestroyTest, DestroyedComponentsLeaveTheCallListsOfLaterFrames) {
    Node* n = Node::Create("n");
    std::vector<Recorder*> many;
    for (int i = 0; i < 100; ++i) many.push_back(Add(n, "X"));
    Add(n, "Last");
    // This frame runs Start for all 101 recorders, so they are established in the per-frame lists
    // before the first hundred are removed. Any stale entry would show as an "X." line in the two
    // frames below.
    engine.Step();
    for (auto* r : many) DestroyImmediate(r);
    journal.Take();
    engine.Step(2);
    EXPECT_EQ(journal.Take(), (Lines{"Last.Update", "Last.FixedUpdate", "Last.LateUpdate", "Last.Update",
                                     "Last.FixedUpdate", "Last.LateUpdate"}));
}

TEST_F(DestroyTest, DeferredDestroysQueuedWhileFlushingRunInTheSameFrame) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Ref<Node> bRef = b;
    Add(a, "A", [&](Recorder&, std::string_view ev) {
        // Node b enters the queue while the queue is being emptied. A flush that fixed its length
        // beforehand would leave b alive until the next frame.
        if (ev == "OnDestroy") Destroy(b);
    });
    Add(b, "B");
    Destroy(a);
    engine.Step();
    EXPECT_FALSE(bRef);
}

TEST_F(DestroyTest, EngineShutdownDestroysEverySceneWithCallbacks) {
    // Declared outside the block because the recorders hold a reference to it and write to it
    // while the inner engine shuts down.
    Journal outer;
    {
        Engine inner;
        Node* n = Node::Create("n");
        n->AddComponent<Recorder>(outer, "A");
        Node* kept = Node::Create("kept");
        kept->AddComponent<Recorder>(outer, "K");
        // Moves the node out of reach of scene unloading; engine shutdown must still destroy it
        // with its callbacks.
        DontDestroyOnLoad(kept);
        outer.Take();
    }
    auto lines = outer.Take();
    // Sorting removes the order in which scenes are torn down from the comparison, leaving just
    // the set of callbacks to check.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (Lines{"A.OnDestroy", "A.OnDisable", "K.OnDestroy", "K.OnDisable"}));
}

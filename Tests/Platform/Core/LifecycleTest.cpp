/*
 * Checks when the engine calls each component hook and in what order. Tests attach recorders to
 * nodes, change activity or enabled state from outside or from inside a callback, step the engine
 * and compare the journal. Awake and OnEnable run as soon as the component is active, while Start
 * waits for the next start pass, ahead of the updates. Within a frame the order is Start, Update,
 * FixedUpdate, LateUpdate. Each Take empties the journal, so an expectation covers just what
 * happened since the last one.
 */
#include <cstring>
#include <stdexcept>
#include <gtest/gtest.h>
#include "CoreTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"

using namespace Platform;
using CoreTest::Journal;
using CoreTest::QuietRecorder;
using CoreTest::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Keeps only the lines of the given recorders' events, for tests that ignore the rest.
Lines Only(const Lines& lines, std::initializer_list<const char*> suffixes) {
    Lines out;
    // Lines are matched by their ending: ".Start" picks that event for any recorder, while
    // "R.Update" does not match "R.FixedUpdate". The length test comes first because the unsigned
    // subtraction would otherwise wrap for a line shorter than the suffix.
    for (auto& l : lines)
        for (const char* s : suffixes)
            if (l.size() >= std::strlen(s) && l.compare(l.size() - std::strlen(s), std::string::npos, s) == 0) out.push_back(l);
    return out;
}

struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Recorder* Add(Node* n, const char* label, Recorder::Hook hook = {}) {
        return n->AddComponent<Recorder>(journal, label, std::move(hook));
    }
};

}  // namespace

TEST_F(LifecycleTest, AddingToAnActiveNodeWakesAtOnceAndStartsBeforeTheFirstUpdate) {
    Node* n = Node::Create("n");
    Add(n, "A");
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable"}));
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "A.Update", "A.FixedUpdate", "A.LateUpdate"}));
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "A.FixedUpdate", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveNodesWakeOnlyWhenActiveInTheHierarchy) {
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    Node* child = Node::Create("child", parent);
    Add(child, "A");
    Add(parent, "P");
    engine.Step();
    EXPECT_EQ(journal.Take(), Lines{}) << "nothing runs on an inactive node, not even Awake";

    // The child gets its own inactive flag while the parent is off, so activating the parent must
    // not wake it.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"P.Awake", "P.OnEnable"})) << "the child is still inactive itself";
    child->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable"}));
    engine.Step();
    // Start follows the order of waking, not of adding: A was added first, but P woke first.
    EXPECT_EQ(Only(journal.Take(), {".Start"}), (Lines{"P.Start", "A.Start"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheWholeSubtreeAndReactivationDoesNotWakeOrStartAgain) {
    Node* root = Node::Create("root");
    Node* mid = Node::Create("mid", root);
    Node* leaf = Node::Create("leaf", mid);
    Add(root, "R");
    Add(mid, "M");
    Add(leaf, "L");
    Recorder* off = Add(leaf, "Off");
    off->SetEnabled(false);
    engine.Step();
    journal.Take();

    // Only mid and what lies below it is affected; R, on the parent, keeps updating in the next
    // frame.
    mid->SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"M.OnDisable", "L.OnDisable"})) << "a disabled component gets no OnDisable";
    EXPECT_FALSE(off->IsActiveAndEnabled());
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"R.Update", "R.FixedUpdate", "R.LateUpdate"}));

    mid->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"M.OnEnable", "L.OnEnable"}));
    // Awake and Start happen once in a component's life. Coming back from inactive repeats
    // OnEnable alone.
    engine.Step();
    EXPECT_EQ(Only(journal.Take(), {".Awake", ".Start"}), Lines{});
}

TEST_F(LifecycleTest, SetEnabledTogglesOnEnableAndOnDisableOnly) {
    Node* n = Node::Create("n");
    Recorder* a = Add(n, "A");
    engine.Step();
    journal.Take();
    a->SetEnabled(false);
    // Setting the state it already has must not call OnDisable again.
    a->SetEnabled(false);
    EXPECT_EQ(journal.Take(), Lines{"A.OnDisable"});
    engine.Step();
    EXPECT_EQ(journal.Take(), Lines{}) << "a disabled component does not update";
    a->SetEnabled(true);
    EXPECT_EQ(journal.Take(), Lines{"A.OnEnable"});
    EXPECT_TRUE(a->IsActiveAndEnabled());
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "A.FixedUpdate", "A.LateUpdate"}));

    // Enabling on an inactive node only sets the flag; OnEnable waits for activation.
    n->SetActive(false);
    a->SetEnabled(false);
    journal.Take();
    a->SetEnabled(true);
    EXPECT_EQ(journal.Take(), Lines{});
    n->SetActive(true);
    EXPECT_EQ(journal.Take(), Lines{"A.OnEnable"});
}

TEST_F(LifecycleTest, StartWaitsForTheFirstFrameTheComponentIsEnabled) {
    Node* n = Node::Create("n");
    Recorder* a = Add(n, "A");
    // Awake and OnEnable have already run inside Add, but Start is still pending. It must survive
    // three frames unused and come with the first frame in which the component is enabled.
    a->SetEnabled(false);
    engine.Step(3);
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    a->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.OnEnable", "A.Start", "A.Update", "A.FixedUpdate", "A.LateUpdate"}));

    // Enabled and disabled again inside one frame: still no Start until it is enabled at a frame.
    Recorder* b = Add(n, "B");
    b->SetEnabled(false);
    // Each enabling could put b up for Start again. The last state is disabled, so the frame must
    // skip it without losing the Start it is still owed.
    b->SetEnabled(true);
    b->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(Only(journal.Take(), {"B.Start"}), Lines{});
    b->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(Only(journal.Take(), {"B.Start"}), Lines{"B.Start"});
}

TEST_F(LifecycleTest, StartIsSkippedWhileTheNodeIsInactive) {
    Node* n = Node::Create("n");
    Add(n, "A");
    n->SetActive(false);
    engine.Step(2);
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    n->SetActive(true);
    engine.Step();
    EXPECT_EQ(Only(journal.Take(), {".OnEnable", ".Start"}), (Lines{"A.OnEnable", "A.Start"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrameBeforeTheirFirstUpdate) {
    Node* n = Node::Create("n");
    int frame = 0;
    Add(n, "A", [&](Recorder&, std::string_view ev) {
        // The counter goes up only for Update events, so B is added in A's second Update. It wakes
        // at once, but with Start still owed it gets no FixedUpdate or LateUpdate in that frame.
        if (ev == "Update" && ++frame == 2) Add(n, "B");
    });
    engine.Step();
    journal.Take();
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "B.Awake", "B.OnEnable", "A.FixedUpdate", "A.LateUpdate"}));
    // B.Start comes ahead of A.Update: pending starts are all done before the first update of the
    // frame.
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"B.Start", "A.Update", "B.Update", "A.FixedUpdate", "B.FixedUpdate",
                                     "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringStartStartInTheSamePass) {
    Node* n = Node::Create("n");
    Add(n, "A", [&](Recorder&, std::string_view ev) {
        // B is added while the start pass is running. The pass must pick up new entries as it
        // goes, which lets B take part in the whole of this frame.
        if (ev == "Start") Add(n, "B");
    });
    journal.Take();
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "B.Awake", "B.OnEnable", "B.Start", "A.Update", "B.Update",
                                     "A.FixedUpdate", "B.FixedUpdate", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringLateUpdateDoNotGetItThatFrame) {
    Node* n = Node::Create("n");
    bool added = false;
    Add(n, "A", [&](Recorder&, std::string_view ev) {
        // B is added in FixedUpdate, after this frame's start pass. It is enabled when LateUpdate
        // comes round but not started, so it gets none of the three calls. The flag limits the
        // hook to one add.
        if (ev == "FixedUpdate" && !added) { added = true; Add(n, "B"); }
    });
    engine.Step();
    EXPECT_EQ(Only(journal.Take(), {"B.LateUpdate", "B.FixedUpdate", "B.Update"}), Lines{});
}

TEST_F(LifecycleTest, DestroyingAComponentDuringUpdateStopsItsCallsThatFrame) {
    Node* n = Node::Create("n");
    Recorder* b = nullptr;
    Add(n, "A", [&](Recorder&, std::string_view ev) {
        // Still null while A is being added, since b is assigned afterwards. Clearing it after the
        // destroy keeps the next frame from using a dead pointer. B comes after A in the update
        // list and must be skipped in this very pass.
        if (ev == "Update" && b) { DestroyImmediate(b); b = nullptr; }
    });
    b = Add(n, "B");
    Add(n, "C", [&](Recorder& self, std::string_view ev) {
        // The component dies inside its own FixedUpdate, so the engine may not touch it once the
        // call returns, and LateUpdate must pass it by.
        if (ev == "FixedUpdate") DestroyImmediate(&self);  // destroys itself mid-frame
    });
    journal.Take();
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "B.Start", "C.Start", "A.Update", "B.OnDisable", "B.OnDestroy",
                                     "C.Update", "A.FixedUpdate", "C.FixedUpdate", "C.OnDisable", "C.OnDestroy",
                                     "A.LateUpdate"}));
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "A.FixedUpdate", "A.LateUpdate"}));
    EXPECT_EQ(n->Components().size(), 1u);
}

TEST_F(LifecycleTest, ComponentsRemovedWhileANodeWakesDoNotHideTheOthers) {
    Node* n = Node::Create("n");
    n->SetActive(false);
    Recorder* a = Add(n, "A");
    Add(n, "B", [&](Recorder&, std::string_view ev) {
        // The node holds A, B, C at 0, 1, 2. Removing A moves C to index 1, so a walk that went on
        // to 2 would end without waking C.
        if (ev == "Awake") DestroyImmediate(a);  // removes an earlier entry of the list being walked
    });
    Add(n, "C");
    n->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable", "B.Awake", "A.OnDisable", "A.OnDestroy", "B.OnEnable",
                                     "C.Awake", "C.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentsAddedWhileANodeWakesWakeOnce) {
    Node* n = Node::Create("n");
    n->SetActive(false);
    Add(n, "A", [&](Recorder&, std::string_view ev) {
        // The node already counts as active, so Add wakes B by itself. The activation walk is
        // still running and must not wake it a second time.
        if (ev == "OnEnable") Add(n, "B");
    });
    n->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeThatDestroysItsOwnComponentSkipsOnEnable) {
    Node* n = Node::Create("n");
    Add(n, "A", [](Recorder& self, std::string_view ev) {
        if (ev == "Awake") DestroyImmediate(&self);
    });
    // OnDestroy pairs with Awake, which ran; OnDisable pairs with OnEnable, which did not, so it
    // is left out.
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnDestroy"}));
    EXPECT_TRUE(n->Components().empty());
    engine.Step();
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(LifecycleTest, OnEnableThatDisablesItselfIsNotStartedOrUpdated) {
    Node* n = Node::Create("n");
    Recorder* a = Add(n, "A", [](Recorder& self, std::string_view ev) {
        // Disabling here calls OnDisable before OnEnable has returned to the engine. The component
        // must then drop out of the pending starts and the updates.
        if (ev == "OnEnable") self.SetEnabled(false);
    });
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    EXPECT_FALSE(a->Enabled());
}

TEST_F(LifecycleTest, NodeDeactivatedByAComponentWhileWakingStaysConsistent) {
    Node* n = Node::Create("n");
    Node* child = Node::Create("child", n);
    n->SetActive(false);
    Add(n, "A", [&](Recorder&, std::string_view ev) {
        // The node switches itself off halfway through its own activation. The walk has to notice
        // and stop, so B and the child's C are not woken at all.
        if (ev == "OnEnable") n->SetActive(false);
    });
    Add(n, "B");
    Add(child, "C");
    n->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    EXPECT_FALSE(n->ActiveInHierarchy());
    EXPECT_FALSE(child->ActiveInHierarchy());
    engine.Step();
    EXPECT_EQ(journal.Take(), Lines{});
}

namespace {
// Overrides only LateUpdate: it must leave the Update and FixedUpdate lists, not the late one.
struct LateOnly : Component {
    int late = 0;
    void LateUpdate() override { ++late; }
};
struct FixedOnly : Component {
    int fixed = 0;
    float deltaInFixed = 0;
    void FixedUpdate() override {
        ++fixed;
        // Keeps the delta seen during the fixed step, because the same call outside it returns the
        // frame's delta.
        deltaInFixed = Time::deltaTime();
    }
};
struct NoHooks : Component {};
}  // namespace

TEST_F(LifecycleTest, ComponentsWithoutSomeHooksStillGetTheOthersEveryFrame) {
    Node* n = Node::Create("n");
    auto* late = n->AddComponent<LateOnly>();
    auto* fixed = n->AddComponent<FixedOnly>();
    for (int i = 0; i < 200; ++i) n->AddComponent<NoHooks>();  // enough holes to compact the lists
    n->AddComponent<QuietRecorder>(journal, "Q");
    Add(n, "R");
    engine.Step(5);
    EXPECT_EQ(late->late, 5);
    EXPECT_EQ(fixed->fixed, 5);
    EXPECT_EQ(Only(journal.Take(), {"R.Update", "Q.Start"}), (Lines{"Q.Start", "R.Update", "R.Update", "R.Update",
                                                                     "R.Update", "R.Update"}));
    // Switching off and on must put the component back into the late list exactly once: a lost
    // entry would leave the count at 5, a doubled one would make it 7.
    late->SetEnabled(false);
    late->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(late->late, 6) << "re-enabled after it was sorted out of the other lists";
}

TEST_F(LifecycleTest, FixedUpdateFollowsTheScaledClock) {
    Node* n = Node::Create("n");
    auto* fixed = n->AddComponent<FixedOnly>();
    Time::SetTimeScale(0.5f);
    // Ten frames of 1/60 s at half speed advance the scaled clock by 5/60 s, enough for 5 fixed
    // steps. At double speed the next ten add 20/60 s, so 20 more steps bring the count to 25.
    engine.Step(10);
    EXPECT_EQ(fixed->fixed, 5);
    Time::SetTimeScale(2.0f);
    engine.Step(10);
    EXPECT_EQ(fixed->fixed, 25);
    EXPECT_NEAR(fixed->deltaInFixed, 1.0f / 60, 1e-6) << "inside the fixed step deltaTime is the fixed step";
    EXPECT_NEAR(Time::deltaTime(), 2.0f / 60, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60, 1e-6);
    EXPECT_EQ(Time::frameCount(), 20);
    // Scaled time adds up each frame's own scale: 5/60 + 20/60, about 0.417 s. Changing the scale
    // does not rescale the time already passed.
    EXPECT_NEAR(Time::time(), 5 * (1.0 / 60) + 20 * (1.0 / 60), 1e-6);
}

TEST_F(LifecycleTest, AppNoticesReachActiveEnabledComponents) {
    Node* on = Node::Create("on");
    Node* off = Node::Create("off");
    Add(on, "A");
    Recorder* disabled = Add(on, "D");
    Add(off, "I");
    disabled->SetEnabled(false);
    off->SetActive(false);
    journal.Take();
    // No frame has run yet, so A has not had its Start. Notices are delivered directly and do not
    // wait for it.
    engine.NotifyFocus(false);
    engine.NotifyPause(true);
    engine.NotifyQuit();
    EXPECT_EQ(journal.Take(), (Lines{"A.Focus(false)", "A.Pause(true)", "A.Quit"}));
}

TEST_F(LifecycleTest, AppNoticeSkipsComponentsDisabledByAnEarlierHandler) {
    Node* n = Node::Create("n");
    Recorder* b = nullptr;
    Add(n, "A", [&](Recorder&, std::string_view ev) {
        // B is enabled when the notice goes out and is disabled before its turn. The state
        // therefore has to be checked just before each call, not once for the whole list.
        if (ev == "Pause(true)") b->SetEnabled(false);
    });
    b = Add(n, "B");
    journal.Take();
    engine.NotifyPause(true);
    EXPECT_EQ(journal.Take(), (Lines{"A.Pause(true)", "B.OnDisable"}));
}

TEST_F(LifecycleTest, AFailingCallbackLeavesTheFrameClosed) {
    Node* n = Node::Create("n");
    bool fail = true;
    Add(n, "A", [&](Recorder&, std::string_view ev) {
        if (ev == "Update" && fail) throw std::runtime_error("update failed");
    });
    // The exception travels out through Step, which must still mark the frame as ended; otherwise
    // the next Step would be refused as a nested one. A.Start ran in the failed frame and is not
    // repeated.
    EXPECT_THROW(engine.Step(), std::runtime_error);
    EXPECT_FALSE(engine.InFrame());
    fail = false;
    journal.Take();
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "A.FixedUpdate", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, SteppingFromInsideAFrameIsRefused) {
    Node* n = Node::Create("n");
    bool refused = false;
    Add(n, "A", [&](Recorder&, std::string_view ev) {
        if (ev != "Update") return;
        try {
            // The nested call must throw before it changes any frame state: the outer frame
            // carries on and the frame count ends at 1.
            engine.Step();
        } catch (const InvalidOperationException&) {
            refused = true;
        }
    });
    engine.Step();
    EXPECT_TRUE(refused);
    EXPECT_EQ(Time::frameCount(), 1);
}

/*
 * Follows scenes through loading, waking, the first frame and unloading by comparing the order of
 * events in one journal. Recorder components write their callbacks to it and the fixture adds the
 * scene manager's loaded and unloaded events, so a single list shows how the two interleave. A
 * load asked for outside a frame runs at once, while one asked for during Step waits for the end
 * of that frame. Scenes come from builder functions registered by name with the engine's scene
 * manager, so a test registers a name before loading it.
 */
#include <gtest/gtest.h>
#include "CoreTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Tasks/Task.h"

using namespace Platform;
using CoreTest::Journal;
using CoreTest::PhaseRecorder;
using CoreTest::Recorder;
using Lines = std::vector<std::string>;

namespace {

struct SceneTest : ::testing::Test {
    // Members are destroyed in reverse order, so the journal outlives the engine and the recorders
    // that were handed a reference to it. The scene manager reference below needs the engine to
    // exist first.
    Journal journal;
    Engine engine;
    SceneManager& scenes = engine.Scenes();

    void SetUp() override {
        // A new engine already has an Untitled scene when this runs, so its loading is not in the
        // journal, but the first single load records its unloading.
        scenes.sceneLoaded.Subscribe([this](Scene* s, LoadSceneMode mode) {
            journal.Add("loaded " + s->Name() + (mode == LoadSceneMode::Additive ? " (additive)" : ""));
        });
        scenes.sceneUnloaded.Subscribe([this](Scene* s) { journal.Add("unloaded " + s->Name()); });
    }
    // A scene with one root of the given name carrying a recorder of the same label.
    void RegisterSimple(const std::string& scene, const std::string& root) {
        // root is captured by value because the builder runs at load time, long after this
        // function has returned.
        scenes.Register(scene, [this, root](Scene&) {
            Node::Create(root)->AddComponent<Recorder>(journal, root);
        });
    }
    std::vector<std::string> SceneNames() {
        std::vector<std::string> out;
        for (Scene* s : scenes.AllScenes()) out.push_back(s->Name());
        return out;
    }
    // Empties the journal and drops the lines containing "Update", which covers Update,
    // FixedUpdate and LateUpdate. This leaves the lifecycle events that the tests compare.
    Lines Events() {
        Lines out;
        for (auto& l : journal.Take())
            if (l.find("Update") == std::string::npos) out.push_back(l);
        return out;
    }
};

}  // namespace

TEST_F(SceneTest, NodesWakeInOrderOnlyOnceTheWholeSceneIsBuilt) {
    bool checkedInside = false;
    scenes.Register("SceneTest.Build", [&](Scene& scene) {
        Node* first = Node::Create("first");
        first->AddComponent<Recorder>(journal, "First");
        Node* child = Node::Create("child", first);
        child->AddComponent<Recorder>(journal, "Child");
        Node::Create("second")->AddComponent<Recorder>(journal, "Second");
        // The old scene is already gone when the builder runs, so its unloading is the only line
        // so far.
        EXPECT_EQ(journal.lines, Lines{"unloaded Untitled"}) << "nothing wakes while the scene is being built";
        // While building, a node's own flag is on but it is not yet active in the hierarchy, which
        // is what holds back its Awake.
        EXPECT_FALSE(first->ActiveInHierarchy());
        EXPECT_TRUE(first->ActiveSelf());
        EXPECT_EQ(first->GetScene(), &scene);
        checkedInside = true;
    });
    scenes.LoadScene("SceneTest.Build");
    // Without this flag, a builder that never ran would skip the checks inside it unnoticed.
    EXPECT_TRUE(checkedInside);
    EXPECT_EQ(journal.Take(), (Lines{"unloaded Untitled", "First.Awake", "First.OnEnable", "Child.Awake", "Child.OnEnable",
                                     "Second.Awake", "Second.OnEnable", "loaded SceneTest.Build"}))
        << "sceneLoaded comes after Awake and OnEnable of every node";
    // Start waits for the first frame after waking and runs in the same order, with parents before
    // children.
    engine.Step();
    EXPECT_EQ(Events(), (Lines{"First.Start", "Child.Start", "Second.Start"}));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "SceneTest.Build");
}

TEST_F(SceneTest, SingleLoadReplacesEverySceneButTheKeepAliveOne) {
    RegisterSimple("SceneTest.A", "a");
    RegisterSimple("SceneTest.B", "b");
    scenes.LoadScene("SceneTest.A");
    Node* kept = Node::Create("kept");
    kept->AddComponent<Recorder>(journal, "kept");
    DontDestroyOnLoad(kept);
    scenes.LoadScene("SceneTest.B", LoadSceneMode::Additive);
    // The keep-alive scene is listed last by AllScenes but is not part of SceneCount, which is why
    // the count below is 1 while two names are listed.
    EXPECT_EQ(SceneNames(), (Lines{"SceneTest.A", "SceneTest.B", "DontDestroyOnLoad"}));
    journal.Take();

    // Loading a name that is already loaded still replaces it: both old scenes go first, in list
    // order, and then a fresh A is built. The kept node writes nothing because it is neither
    // disabled nor woken again.
    scenes.LoadScene("SceneTest.A");
    EXPECT_EQ(journal.Take(), (Lines{"a.OnDisable", "a.OnDestroy", "unloaded SceneTest.A", "b.OnDisable", "b.OnDestroy",
                                     "unloaded SceneTest.B", "a.Awake", "a.OnEnable", "loaded SceneTest.A"}));
    EXPECT_EQ(SceneNames(), (Lines{"SceneTest.A", "DontDestroyOnLoad"}));
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_FALSE(IsNull(kept));
    EXPECT_EQ(kept->GetScene(), scenes.KeepAliveScene());
    EXPECT_TRUE(kept->ActiveInHierarchy());
    EXPECT_EQ(scenes.GetSceneByName("SceneTest.B"), nullptr);
    // A null here would crash the next line, so the test stops instead.
    ASSERT_NE(scenes.GetSceneByName("SceneTest.A"), nullptr);
    EXPECT_EQ(scenes.GetSceneByName("SceneTest.A")->GetRootNodes().at(0)->Name(), "a");
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
    RegisterSimple("SceneTest.Main", "main");
    Scene* made = nullptr;
    scenes.Register("SceneTest.Extra", [&](Scene& s) {
        // The scene is stored by address, so the checks below can tell that the one handed to the
        // builder is the one the manager lists.
        made = &s;
        Node::Create("extra");
    });
    scenes.LoadScene("SceneTest.Main");
    Scene* main = scenes.GetActiveScene();
    scenes.LoadScene("SceneTest.Extra", LoadSceneMode::Additive);
    EXPECT_EQ(scenes.GetActiveScene(), main);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->RootCount(), 1) << "nodes made by the builder land in the scene being built";
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_EQ(scenes.GetSceneAt(1), made);
    // New roots go to the scene being built only while its builder runs; afterwards they go to the
    // active scene again.
    EXPECT_EQ(Node::Create("later")->GetScene(), main);
    EXPECT_EQ(journal.Take().back(), "loaded SceneTest.Extra (additive)");
}

TEST_F(SceneTest, LoadsAskedForDuringAFrameHappenAtItsEnd) {
    RegisterSimple("SceneTest.From", "from");
    RegisterSimple("SceneTest.To", "to");
    scenes.LoadScene("SceneTest.From");
    Node* from = scenes.GetActiveScene()->GetRootNodes().at(0);
    // The request comes in the middle of a frame. The old node still gets the rest of that frame's
    // callbacks and is rendered before its scene is replaced.
    from->GetComponent<Recorder>()->SetHook([&](Recorder&, std::string_view ev) {
        if (ev == "Update") scenes.LoadScene("SceneTest.To");
    });
    engine.GetSystem<PhaseRecorder>().Watch(&journal, {FramePhase::Render, FramePhase::EndOfFrame});
    journal.Take();
    engine.Step();
    EXPECT_EQ(journal.Take(), (Lines{"from.Start", "from.Update", "from.FixedUpdate", "from.LateUpdate", "Render",
                                     "EndOfFrame", "from.OnDisable", "from.OnDestroy", "unloaded SceneTest.From",
                                     "to.Awake", "to.OnEnable", "loaded SceneTest.To"}));
    engine.Step();
    // The new scene's Update lines are filtered out by Events, so only its Start and the watched
    // phases remain.
    EXPECT_EQ(Events(), (Lines{"to.Start", "Render", "EndOfFrame"}));
}

TEST_F(SceneTest, LoadTaskCompletesAfterTheLoad) {
    RegisterSimple("SceneTest.Awaited", "n");
    Lines seen;
    struct Loader {
        // A coroutine keeps its reference parameters in its frame, but the objects they refer to
        // have to outlive the task, as the fixture's manager and the test's local list do.
        static Task<> Run(SceneManager& s, Lines& seen) {
            seen.push_back("asked");
            co_await s.LoadSceneAsync("SceneTest.Awaited");
            seen.push_back("after load: " + s.GetActiveScene()->Name());
        }
    };
    Node* n = Node::Create("driver");
    // Kept outside the node because the single load destroys the driver before the coroutine
    // resumes.
    Task<> task;
    n->AddComponent<Recorder>(journal, "driver", [&](Recorder&, std::string_view ev) {
        // Valid turns true with the first request, so later Updates do not ask again.
        if (ev == "Update" && !task.Valid()) task = Loader::Run(scenes, seen);
    });
    engine.Step();
    // One step is enough: the load runs at the end of the frame, and the waiting coroutine
    // continues before Step returns.
    EXPECT_EQ(seen, (Lines{"asked", "after load: SceneTest.Awaited"}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(SceneTest, OnBuiltSeesTheWokenSceneBeforeSceneLoadedAndBeforeAnyStart) {
    RegisterSimple("SceneTest.Built", "built");
    RegisterSimple("SceneTest.Caller", "caller");
    auto onBuilt = [this](Scene& s) { journal.Add("built " + s.Name() + " roots=" + std::to_string(s.RootCount())); };
    // No frame is running, so the load is finished by the time the call returns and the task has
    // already succeeded.
    Task<> direct = scenes.LoadSceneAsync("SceneTest.Built", LoadSceneMode::Single, onBuilt);
    EXPECT_EQ(direct.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Events(), (Lines{"unloaded Untitled", "built.Awake", "built.OnEnable", "built SceneTest.Built roots=1",
                               "loaded SceneTest.Built"}));

    // Asked for mid-frame: the same order at the frame's end, and Start only in the next frame.
    scenes.LoadScene("SceneTest.Caller");
    Task<> deferred;
    scenes.GetActiveScene()->GetRootNodes().at(0)->GetComponent<Recorder>()->SetHook([&](Recorder&, std::string_view ev) {
        if (ev == "Update" && !deferred.Valid()) deferred = scenes.LoadSceneAsync("SceneTest.Built", LoadSceneMode::Single, onBuilt);
    });
    // Clears the events of the caller scene's own load, so the next comparison starts with the
    // frame.
    journal.Take();
    engine.Step();
    EXPECT_EQ(Events(), (Lines{"caller.Start", "caller.OnDisable", "caller.OnDestroy", "unloaded SceneTest.Caller", "built.Awake",
                               "built.OnEnable", "built SceneTest.Built roots=1", "loaded SceneTest.Built"}));
    EXPECT_EQ(deferred.Status(), TaskStatus::Succeeded);
    engine.Step();
    EXPECT_EQ(Events(), Lines{"built.Start"});
}

TEST_F(SceneTest, AFailingOnBuiltFailsItsLoadButTheSceneStaysUp) {
    RegisterSimple("SceneTest.Handed", "handed");
    // The callback throws after the scene has been built and woken, so the error goes into the
    // task and GetResult throws it again. It does not undo the load.
    Task<> t = scenes.LoadSceneAsync("SceneTest.Handed", LoadSceneMode::Single, [](Scene&) { throw InvalidOperationException("hand-over"); });
    EXPECT_EQ(t.Status(), TaskStatus::Faulted);
    EXPECT_THROW(t.GetResult(), InvalidOperationException);
    EXPECT_EQ(Events().back(), "loaded SceneTest.Handed") << "the scene is up, so it says so";
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "SceneTest.Handed");
    // Start still arrives in the next frame, so the failed callback has not cut the scene's life
    // short.
    engine.Step();
    EXPECT_EQ(Events(), Lines{"handed.Start"});
}

TEST_F(SceneTest, RegistrationsBelongToTheirEngine) {
    RegisterSimple("SceneTest.Mine", "mine");
    EXPECT_TRUE(scenes.IsRegistered("SceneTest.Mine"));
    // Both engines are alive at once, so a registry shared between them would show up here.
    Engine other;
    EXPECT_FALSE(other.Scenes().IsRegistered("SceneTest.Mine"));
    EXPECT_EQ(other.Scenes().LoadSceneAsync("SceneTest.Mine").Status(), TaskStatus::Faulted);
}

TEST_F(SceneTest, UnknownScenesFailTheLoadAndChangeNothing) {
    // The name is checked before anything is unloaded, so a bad one leaves the current scene in
    // place.
    Scene* before = scenes.GetActiveScene();
    Task<> t = scenes.LoadSceneAsync("SceneTest.NoSuchScene");
    EXPECT_EQ(t.Status(), TaskStatus::Faulted);
    EXPECT_THROW(t.GetResult(), InvalidOperationException);
    EXPECT_EQ(scenes.GetActiveScene(), before);
    EXPECT_FALSE(scenes.IsRegistered("SceneTest.NoSuchScene"));
}

TEST_F(SceneTest, KeepAliveNodesMadeWhileBuildingStillWake) {
    scenes.Register("SceneTest.MakesKeeper", [&](Scene&) {
        Node* keeper = Node::Create("keeper");
        keeper->AddComponent<Recorder>(journal, "keeper");
        // The keeper leaves the scene while it is still being built. It must wake all the same,
        // but after the nodes that stayed, so plain comes first although it was created second.
        DontDestroyOnLoad(keeper);
        Node::Create("plain")->AddComponent<Recorder>(journal, "plain");
    });
    scenes.LoadScene("SceneTest.MakesKeeper");
    Node* keeper = scenes.KeepAliveScene()->GetRootNodes().at(0);
    EXPECT_TRUE(keeper->ActiveInHierarchy());
    EXPECT_EQ(Events(), (Lines{"unloaded Untitled", "plain.Awake", "plain.OnEnable", "keeper.Awake", "keeper.OnEnable",
                               "loaded SceneTest.MakesKeeper"}));
    engine.Step();
    EXPECT_EQ(Events(), (Lines{"plain.Start", "keeper.Start"}));
}

TEST_F(SceneTest, DontDestroyOnLoadTakesRootsOnly) {
    Node* root = Node::Create("root");
    Node* child = Node::Create("child", root);
    EXPECT_THROW(DontDestroyOnLoad(child), InvalidOperationException);
    DontDestroyOnLoad(root);
    // Asking a second time does nothing and does not add the root twice, as the count of 1 shows.
    DontDestroyOnLoad(root);
    EXPECT_EQ(scenes.KeepAliveScene()->RootCount(), 1);
    EXPECT_EQ(child->GetScene(), scenes.KeepAliveScene()) << "the subtree moves with its root";
    EXPECT_EQ(scenes.GetActiveScene()->RootCount(), 0);
    EXPECT_EQ(SceneNames().back(), "DontDestroyOnLoad");
}

TEST_F(SceneTest, NodesMadeWhileTheOldSceneGoesLandInTheNewOne) {
    scenes.Register("SceneTest.Old", [&](Scene&) {
        Node::Create("old")->AddComponent<Recorder>(journal, "old", [&](Recorder&, std::string_view ev) {
            // This creates a root while its own scene is being torn down, when the old scene can
            // no longer hold it.
            if (ev == "OnDestroy") Node::Create("orphan")->AddComponent<Recorder>(journal, "orphan");
        });
    });
    RegisterSimple("SceneTest.New", "new");
    scenes.LoadScene("SceneTest.Old");
    journal.Take();
    scenes.LoadScene("SceneTest.New");
    // The orphan existed before the new scene's builder ran, so it wakes ahead of that scene's own
    // root, and the two together make the count of 2.
    EXPECT_EQ(Events(), (Lines{"old.OnDisable", "old.OnDestroy", "unloaded SceneTest.Old", "orphan.Awake",
                               "orphan.OnEnable", "new.Awake", "new.OnEnable", "loaded SceneTest.New"}));
    EXPECT_EQ(scenes.GetActiveScene()->RootCount(), 2);
}

TEST_F(SceneTest, UnloadDestroysTheSceneAndPicksAnotherActiveOne) {
    RegisterSimple("SceneTest.First", "first");
    RegisterSimple("SceneTest.Second", "second");
    scenes.LoadScene("SceneTest.First");
    scenes.LoadScene("SceneTest.Second", LoadSceneMode::Additive);
    // The additive load left the first scene active, so this unloads the active one and forces the
    // manager to choose another.
    Scene* first = scenes.GetActiveScene();
    journal.Take();
    scenes.UnloadScene(first);
    EXPECT_EQ(Events(), (Lines{"first.OnDisable", "first.OnDestroy", "unloaded SceneTest.First"}));
    ASSERT_NE(scenes.GetActiveScene(), nullptr);
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "SceneTest.Second");
    // Unloading the last scene is allowed and leaves none active, so creating a root has to throw.
    scenes.UnloadScene(scenes.GetActiveScene());
    EXPECT_EQ(scenes.SceneCount(), 0);
    EXPECT_THROW(Node::Create("nowhere"), InvalidOperationException) << "no scene left to hold a new root";
}

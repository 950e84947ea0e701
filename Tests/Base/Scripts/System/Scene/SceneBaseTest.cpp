/*
 * Drives scene loading through a real engine and checks how an entry record travels from a loader
 * to the scene that reads it in DoStart. The fixture registers small scenes whose builders attach
 * probe components, and the probes report through g_seen into the fixture's own Seen. Most tests
 * issue a load, look at the active scene at once, then step the engine so that Start runs. Task
 * completion sources stand in for slow starts and fades, which lets a test stop between two phases
 * and settle them by hand. Tap blocking is watched throughout, since a load must release it on
 * success and on failure.
 */
#include "Base/Scripts/System/Scene/SceneBase.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {
namespace {

// The loader derives the scene from TypeName by dropping its last four characters, so this record
// leads to "ProbeScene". The tag tells a handed-over record from a default one, which keeps 0.
struct ProbeSceneData {
    static constexpr const char* TypeName = "ProbeSceneData";
    int tag = 0;
};

// What the probe saw when its start routine began.
struct Seen {
    // Gets one entry for each DoStart entered, so its size also counts starts, including those
    // that fail later.
    std::vector<int> tagsAtStart;
    std::vector<bool> blockedAtStart;
    // Holds DoStart open while gated is true, until a test settles it.
    Platform::TaskCompletionSource<void> gate;
    bool failStart = false;
    bool gated = false;
};
// The engine creates the probes, so they cannot be given the fixture directly. SetUp points this
// at the fixture's Seen and TearDown clears it once the engine is gone.
Seen* g_seen = nullptr;

class ProbeScene final : public SceneBase<ProbeScene, ProbeSceneData> {
public:
    using SceneBase::EntryData;

protected:
    // The observations come first, so they are recorded even when the start then waits at the gate
    // or throws. The failure comes after the gate, so with both flags set it would show only once
    // the gate opens.
    Platform::Task<void> DoStart(Platform::CancellationToken) override {
        g_seen->tagsAtStart.push_back(EntryData()->tag);
        g_seen->blockedAtStart.push_back(TapBlocker::IsBlock());
        if (g_seen->gated) co_await g_seen->gate.GetTask();
        if (g_seen->failStart) throw std::runtime_error("start failed");
    }
};

// A record whose name does not follow the scene: only the class loader finds its scene.
struct OddRecord {
    static constexpr const char* TypeName = "OddRecord";
    int tag = 0;
};
// Pairs a scene with a record whose name leads elsewhere: cutting "OddRecord" gives "OddRe", while
// the class loader uses "OtherScene".
class OtherScene final : public MenuSceneBase<OtherScene, OddRecord> {
public:
    using SceneBase::EntryData;

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken) override { co_return; }
};

// A scene class nobody registered.
class GhostScene final : public SceneBase<GhostScene, ProbeSceneData> {
protected:
    Platform::Task<void> DoStart(Platform::CancellationToken) override { co_return; }
};

// Used with an explicit scene name, so the scene is found and only the hand-over to ProbeScene,
// which expects ProbeSceneData, can fail.
struct WrongSceneData {
    static constexpr const char* TypeName = "WrongSceneData";
};

// Looks only at the roots of the active scene, not at child nodes or at a scene still hidden. The
// result may be empty, so a caller that uses front() must know the node exists.
std::vector<Platform::Node*> RootsNamed(const char* name) {
    std::vector<Platform::Node*> out;
    auto* scene = Platform::Engine::Current().Scenes().GetActiveScene();
    for (auto* n : scene->GetRootNodes())
        if (n->Name() == name) out.push_back(n);
    return out;
}

// Turns a failing task into a flag the test can read. Both parameters are references kept across
// the co_await, so the task and the flag must outlive this coroutine. Only runtime_error is
// caught, and a task that succeeds leaves the flag as it was.
Platform::Task<void> ObserveFailure(Platform::Task<void>& task, bool& failed) {
    try {
        co_await task;
    } catch (const std::runtime_error&) {
        failed = true;
    }
}

class SceneBaseTest : public ::testing::Test {
protected:
    // The probe target and the log subscription are in place before the engine exists, so nothing
    // it builds or logs can come too early for them.
    void SetUp() override {
        g_seen = &seen;
        // Takes messages of all log types, which lets a test compare the whole list and so rule
        // out extra lines.
        m_logId = Platform::Log::Subscribe([this](const std::string& m, const std::string&, Platform::LogType) { logs.push_back(m); });
        engine = std::make_unique<Platform::Engine>();
        Register("ProbeScene", [](Platform::Scene&) { Platform::Node::Create("Root")->AddComponent<ProbeScene>(); });
        Register("OtherScene", [](Platform::Scene&) { Platform::Node::Create("Root")->AddComponent<OtherScene>(); });
        // Builds no root at all; the hand-over test registers this name again with an inactive
        // root.
        Register("HiddenScene", [](Platform::Scene&) {});
    }
    void TearDown() override {
        // The engine goes first, because scenes torn down with it may still log or reach the probe
        // state.
        engine.reset();
        Platform::Log::Unsubscribe(m_logId);
        g_seen = nullptr;
    }
    // Registering a name again replaces its builder, which several tests use to swap in a failing
    // or different scene.
    void Register(const char* name, Platform::SceneBuilder builder) { engine->Scenes().Register(name, std::move(builder)); }
    // Matches the complete message, not a part of it.
    bool Logged(const std::string& m) const { return std::find(logs.begin(), logs.end(), m) != logs.end(); }
    // Returns the component of the first matching root in the active scene, or null. Components on
    // child nodes are not searched.
    template <class T> T* Root() {
        for (auto* n : Platform::Engine::Current().Scenes().GetActiveScene()->GetRootNodes())
            if (auto* c = n->GetComponent<T>()) return c;
        return nullptr;
    }

    Seen seen;
    std::vector<std::string> logs;
    std::unique_ptr<Platform::Engine> engine;

private:
    uint64_t m_logId = 0;
};

// Walks through one load in order: record handed over, hook called, block released, Start run,
// DoStart finished, scene initialised.
TEST_F(SceneBaseTest, RecordArrivesBeforeStartAndSceneCountsAsInitialisedAfterDoStart) {
    seen.gated = true;
    std::vector<bool> blockedWhenLoaded;
    std::vector<std::string> loadedNames;
    SceneBaseLoader::OnLoaded = [&](Platform::Scene* s) {
        blockedWhenLoaded.push_back(TapBlocker::IsBlock());
        loadedNames.push_back(s->Name());
    };
    auto data = std::make_shared<ProbeSceneData>();
    data->tag = 42;
    // Outside a frame the load completes within this call, so the hook's results can be checked on
    // the next line without a step.
    SceneBaseLoader::Load(data);
    EXPECT_EQ(loadedNames, std::vector<std::string>{"ProbeScene"});
    EXPECT_EQ(blockedWhenLoaded, std::vector<bool>{true});
    EXPECT_FALSE(TapBlocker::IsBlock()) << "the block ends with the hand-over";

    ProbeScene* scene = Root<ProbeScene>();
    ASSERT_NE(scene, nullptr);
    // Compares pointers: the scene holds the very record that was passed, not an equal copy.
    EXPECT_EQ(scene->EntryData(), data);
    EXPECT_TRUE(seen.tagsAtStart.empty()) << "Start runs in the first frame";
    engine->Step();
    EXPECT_EQ(seen.tagsAtStart, std::vector<int>{42});
    EXPECT_FALSE(scene->IsInitialized()) << "DoStart is still awaited";
    engine->Step(3);
    EXPECT_FALSE(scene->IsInitialized());
    // Settling the gate resumes DoStart inside this call, so the scene is initialised without
    // another step.
    seen.gate.TrySetResult();
    EXPECT_TRUE(scene->IsInitialized());
}

TEST_F(SceneBaseTest, TheSceneInitialisedHookFollowsEachFinishedStartOnly) {
    seen.gated = true;
    std::vector<bool> initialisedWhenRaised;
    // Reads the flag from within the hook, which proves that it is set before the hook is raised
    // and not just afterwards.
    SceneBaseCommon::OnSceneInitialized = [&] { initialisedWhenRaised.push_back(Root<ProbeScene>()->IsInitialized()); };
    ProbeScene::Load();
    engine->Step(3);
    EXPECT_TRUE(initialisedWhenRaised.empty()) << "not while DoStart is awaited";
    seen.gate.TrySetResult();
    EXPECT_EQ(initialisedWhenRaised, std::vector<bool>{true});

    // A failing start never raises it.
    seen.gated = false;
    seen.failStart = true;
    // The exception from DoStart ends up at the task failure handler. An empty one swallows it
    // here, and the previous handler is put back after the steps.
    auto old = Platform::TaskFailures::SetHandler([](std::exception_ptr) {});
    ProbeScene::Load();
    engine->Step(2);
    Platform::TaskFailures::SetHandler(old);
    // The one entry left is from the first, successful start.
    EXPECT_EQ(initialisedWhenRaised.size(), 1u);
}

TEST_F(SceneBaseTest, LoadDuringAFrameStillHandsTheRecordOverBeforeStart) {
    auto data = std::make_shared<ProbeSceneData>();
    data->tag = 7;
    Platform::Node::Create("Caller");
    bool started = false;
    // Issued mid-frame by a component: the engine loads at the end of that frame.
    struct Caller final : Platform::Component {
        std::shared_ptr<ProbeSceneData> data;
        bool* started = nullptr;
        void Update() override {
            // Update runs in each frame, so without this check a further frame could issue the
            // load again. The flag belongs to the test and not to the component, which goes away
            // with its scene.
            if (*started) return;
            *started = true;
            SceneBaseLoader::Load(data);
        }
    };
    auto* caller = RootsNamed("Caller").front()->AddComponent<Caller>();
    caller->data = data;
    caller->started = &started;
    // This step runs Update and then performs the load at the end of the frame. The new scene's
    // Start waits for the next step, which leaves room for the hand-over of tag 7.
    engine->Step();
    ASSERT_NE(Root<ProbeScene>(), nullptr);
    engine->Step();
    EXPECT_EQ(seen.tagsAtStart, std::vector<int>{7});
    // By the time Start runs the load has released the block, so the probe sees false.
    EXPECT_EQ(seen.blockedAtStart, std::vector<bool>{false});
    EXPECT_TRUE(Root<ProbeScene>()->IsInitialized());
}

TEST_F(SceneBaseTest, ClassLoaderNamesTheSceneAfterTheClassNotTheRecord) {
    auto record = std::make_shared<OddRecord>();
    record->tag = 3;
    SceneBaseLoader::Load(record);  // would open "OddRe"
    EXPECT_FALSE(TapBlocker::IsBlock()) << "an unknown scene must not leave taps blocked";
    EXPECT_EQ(Root<OtherScene>(), nullptr);
    // The same record that found no scene above now arrives, because the name comes from the
    // class.
    OtherScene::Load(record);
    OtherScene* other = Root<OtherScene>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->EntryData(), record);
    // Four characters are cut from the end: "ModeSelectSceneData" becomes "ModeSelectScene". "Abc"
    // has only three, so the result is empty instead of a cut past the start.
    EXPECT_EQ(SceneBaseLoader::SceneNameOf("ModeSelectSceneData"), "ModeSelectScene");
    EXPECT_EQ(SceneBaseLoader::SceneNameOf("Abc"), "");
}

TEST_F(SceneBaseTest, ASceneStartedDirectlyBuildsOneDefaultRecord) {
    // Goes straight to the scene manager, so no loader hands over a record and EntryData has to
    // supply one.
    Platform::Engine::Current().Scenes().LoadScene("ProbeScene");
    ProbeScene* scene = Root<ProbeScene>();
    ASSERT_NE(scene, nullptr);
    auto first = scene->EntryData();
    ASSERT_NE(first, nullptr);
    // The default is built once and kept; a new one per call would lose whatever the scene had
    // stored in it.
    EXPECT_EQ(scene->EntryData(), first);
    engine->Step();
    EXPECT_EQ(seen.tagsAtStart, std::vector<int>{0});
    EXPECT_TRUE(scene->IsInitialized());
}

TEST_F(SceneBaseTest, HandOverFailuresAreLoggedAndReleaseTheBlock) {
    // Roots: an inactive one with a probe, then two active ones with probes.
    Register("ProbeScene", [](Platform::Scene&) {
        auto* hidden = Platform::Node::Create("Hidden");
        hidden->AddComponent<ProbeScene>();
        // The inactive root is created first, so choosing by order alone would pick it and the
        // check on "First" would fail.
        hidden->SetActive(false);
        Platform::Node::Create("First")->AddComponent<ProbeScene>();
        Platform::Node::Create("Second")->AddComponent<ProbeScene>();
    });
    auto data = std::make_shared<ProbeSceneData>();
    SceneBaseLoader::Load(data);
    auto* hidden = RootsNamed("Hidden").front()->GetComponent<ProbeScene>();
    auto* first = RootsNamed("First").front()->GetComponent<ProbeScene>();
    auto* second = RootsNamed("Second").front()->GetComponent<ProbeScene>();
    EXPECT_EQ(first->EntryData(), data) << "the first active root wins";
    // A probe that was handed nothing builds its own default record, so its pointer differs from
    // data.
    EXPECT_NE(second->EntryData(), data);
    EXPECT_NE(hidden->EntryData(), data);
    EXPECT_FALSE(Logged(SceneBaseLoader::FailureMessage));

    Register("HiddenScene", [](Platform::Scene&) {
        auto* n = Platform::Node::Create("Root");
        n->AddComponent<ProbeScene>();
        n->SetActive(false);
    });
    bool hookRan = false;
    SceneBaseLoader::OnLoaded = [&](Platform::Scene*) { hookRan = true; };
    // A record the root does not take, and a root that is inactive.
    SceneBaseLoader::Load("ProbeScene", std::make_shared<WrongSceneData>());
    EXPECT_TRUE(Logged(SceneBaseLoader::FailureMessage));
    EXPECT_FALSE(TapBlocker::IsBlock());
    // Without this the message from the first failure would satisfy the check for the second.
    logs.clear();
    SceneBaseLoader::Load("HiddenScene", data);
    EXPECT_TRUE(Logged(SceneBaseLoader::FailureMessage));
    EXPECT_FALSE(TapBlocker::IsBlock());
    // The loaded hook belongs to a completed hand-over, so neither failure may reach it.
    EXPECT_FALSE(hookRan);
}

TEST_F(SceneBaseTest, AFailingHookOrBuilderStillReleasesTheBlock) {
    // The hook runs while taps are blocked, so an exception here tests that the release does not
    // depend on a normal return.
    SceneBaseLoader::OnLoaded = [](Platform::Scene*) { throw std::runtime_error("hook"); };
    auto old = Platform::TaskFailures::SetHandler([](std::exception_ptr) {});
    SceneBaseLoader::Load(std::make_shared<ProbeSceneData>());
    EXPECT_FALSE(TapBlocker::IsBlock());
    // With the hook removed, the builder is the only thing that can fail in the second load.
    SceneBaseLoader::OnLoaded = nullptr;
    Register("ProbeScene", [](Platform::Scene&) { throw std::runtime_error("builder"); });
    SceneBaseLoader::Load(std::make_shared<ProbeSceneData>());
    EXPECT_FALSE(TapBlocker::IsBlock());
    Platform::TaskFailures::SetHandler(old);
}

TEST_F(SceneBaseTest, AFailingDoStartNeverCountsAsInitialised) {
    seen.failStart = true;
    auto old = Platform::TaskFailures::SetHandler([](std::exception_ptr) {});
    ProbeScene::Load();
    engine->Step(2);
    Platform::TaskFailures::SetHandler(old);
    ASSERT_NE(Root<ProbeScene>(), nullptr);
    // DoStart was entered, as its tag was recorded before the throw; the scene stays uninitialised
    // because the routine did not finish, not because it never ran.
    EXPECT_EQ(seen.tagsAtStart.size(), 1u);
    EXPECT_FALSE(Root<ProbeScene>()->IsInitialized());
}

TEST_F(SceneBaseTest, LoadWithFadeWaitsForTheFadeOutHookOnly) {
    auto data = std::make_shared<ProbeSceneData>();
    auto started = SceneBaseLoader::LoadWithFadeAsync(data);
    EXPECT_TRUE(started.IsCompleted()) << "no hook: the load starts at once";
    ASSERT_NE(Root<ProbeScene>(), nullptr);

    Platform::TaskCompletionSource<void> fade;
    SceneBaseCommon::OnFadeOutAsync = [&] { return fade.GetTask(); };
    // The load is now held back by the fade, so the old scene stays active until the source is
    // settled, and the new one appears within that call.
    OtherScene::LoadWithFade();
    EXPECT_EQ(Root<OtherScene>(), nullptr);
    fade.TrySetResult();
    EXPECT_NE(Root<OtherScene>(), nullptr);

    Platform::TaskCompletionSource<void> failing;
    SceneBaseCommon::OnFadeOutAsync = [&] { return failing.GetTask(); };
    auto task = ProbeScene::LoadWithFadeAsync(data);
    // The task has already failed when ObserveFailure awaits it, so the exception is rethrown at
    // once and the flag is set before Forget returns.
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("fade")));
    bool failed = false;
    ObserveFailure(task, failed).Forget();
    EXPECT_TRUE(failed);
    EXPECT_NE(Root<OtherScene>(), nullptr) << "no load after a failed fade";
}

// Under a cover the next scene is built and started beside the old one, unseen, and replaces it once the
// cover is up; a build that fails fails the task then, and a load dropped meanwhile leaves nothing behind.
TEST_F(SceneBaseTest, LoadUnderFadeBuildsAndStartsTheSceneHiddenUntilTheScreenIsCovered) {
    auto& scenes = engine->Scenes();
    // Searches all scenes the manager holds, since Root and RootsNamed see only the active one and
    // would miss a scene built under the cover.
    auto sceneNamed = [&](const char* name) -> Platform::Scene* {
        for (Platform::Scene* scene : scenes.AllScenes())
            if (scene->Name() == name) return scene;
        return nullptr;
    };
    OtherScene::Load();
    ASSERT_NE(sceneNamed("OtherScene"), nullptr);
    auto data = std::make_shared<ProbeSceneData>();
    data->tag = 7;
    Platform::TaskCompletionSource<void> fade;
    SceneBaseCommon::OnFadeOutAsync = [&] { return fade.GetTask(); };
    auto task = SceneBaseLoader::LoadUnderFadeAsync("ProbeScene", data);
    ASSERT_NE(sceneNamed("ProbeScene"), nullptr) << "built while the cover comes";
    EXPECT_TRUE(sceneNamed("ProbeScene")->IsHidden());
    EXPECT_NE(sceneNamed("OtherScene"), nullptr) << "the old screen stays until covered";
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps go nowhere meanwhile";
    // A hidden scene takes part in frames: this step runs its Start while the old scene is still
    // shown.
    engine->Step();
    EXPECT_EQ(seen.tagsAtStart, std::vector<int>{7}) << "it starts, with its record, while hidden";
    EXPECT_FALSE(task.IsCompleted());
    // Completing the cover performs the swap inside this call: the old scene goes, the new one is
    // shown and taps are released.
    fade.TrySetResult();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(sceneNamed("OtherScene"), nullptr);
    ASSERT_NE(sceneNamed("ProbeScene"), nullptr);
    EXPECT_FALSE(sceneNamed("ProbeScene")->IsHidden());
    EXPECT_FALSE(scenes.HasHiddenScene());
    EXPECT_FALSE(TapBlocker::IsBlock());

    // Dropped while the cover comes: the screen stays as it was.
    Platform::TaskCompletionSource<void> second;
    SceneBaseCommon::OnFadeOutAsync = [&] { return second.GetTask(); };
    // The scene is named explicitly because the name derived from OddRecord would be "OddRe".
    auto dropped = SceneBaseLoader::LoadUnderFadeAsync("OtherScene", std::make_shared<OddRecord>());
    EXPECT_TRUE(scenes.HasHiddenScene());
    // Cancels before the cover is up, so when the cover then completes there is no load left to
    // swap in.
    SceneBaseLoader::CancelLoads();
    second.TrySetResult();
    EXPECT_TRUE(dropped.IsCompleted());
    EXPECT_FALSE(scenes.HasHiddenScene()) << "nothing is left under the cover to wait for";
    EXPECT_NE(sceneNamed("ProbeScene"), nullptr);
    EXPECT_EQ(sceneNamed("OtherScene"), nullptr);

    // A cover that fails changes nothing: the task fails and what was built goes.
    Platform::TaskCompletionSource<void> broken;
    SceneBaseCommon::OnFadeOutAsync = [&] { return broken.GetTask(); };
    auto uncovered = SceneBaseLoader::LoadUnderFadeAsync("OtherScene", std::make_shared<OddRecord>());
    bool uncoveredFailed = false;
    // Starts observing before the cover fails, so the coroutine is waiting and sets the flag as
    // soon as the task fails.
    ObserveFailure(uncovered, uncoveredFailed).Forget();
    EXPECT_TRUE(scenes.HasHiddenScene());
    broken.TrySetException(std::make_exception_ptr(std::runtime_error("fade")));
    EXPECT_TRUE(uncoveredFailed);
    EXPECT_FALSE(scenes.HasHiddenScene()) << "nothing is left under a cover that never came";
    EXPECT_NE(sceneNamed("ProbeScene"), nullptr);
    EXPECT_FALSE(TapBlocker::IsBlock());

    // A build that fails reports once the screen is covered, as a load after the fade would.
    Register("OtherScene", [](Platform::Scene&) { throw std::runtime_error("builder"); });
    Platform::TaskCompletionSource<void> third;
    SceneBaseCommon::OnFadeOutAsync = [&] { return third.GetTask(); };
    auto failing = SceneBaseLoader::LoadUnderFadeAsync("OtherScene", std::make_shared<OddRecord>());
    bool failed = false;
    ObserveFailure(failing, failed).Forget();
    // The builder's failure is held back until the cover is up, so a caller sees it at the same
    // moment as with a load that begins after the fade.
    EXPECT_FALSE(failed);
    third.TrySetResult();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(scenes.HasHiddenScene());
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(SceneBaseTest, AnUnknownSceneIsLoggedByNameBeforeAnythingIsBlockedOrFaded) {
    ProbeScene::Load();
    Platform::Scene* before = engine->Scenes().GetActiveScene();
    int fades = 0;
    // Installed after the first load, so the counter covers only the attempts in the table.
    SceneBaseCommon::OnFadeOutAsync = [&]() -> Platform::Task<void> {
        ++fades;
        co_return;
    };
    int blockChanges = 0;
    // Counts changes instead of reading the state afterwards, which would miss a block set and
    // released within one call.
    const uint64_t blockWatch = TapBlocker::OnChange().Subscribe([&] { ++blockChanges; });
    struct Case {
        const char* scene;
        std::function<Platform::Task<void>()> load;
    };
    // Covers a name cut from the record, a name given directly and a name taken from the class.
    // Loaders that return nothing are wrapped to give a completed task, so one loop can check them
    // all.
    const Case cases[] = {
        {"OddRe", [] { SceneBaseLoader::Load(std::make_shared<OddRecord>()); return Platform::Tasks::CompletedTask(); }},
        {"Nowhere", [] { SceneBaseLoader::Load("Nowhere", std::make_shared<ProbeSceneData>()); return Platform::Tasks::CompletedTask(); }},
        {"OddRe", [] { return SceneBaseLoader::LoadWithFadeAsync(std::make_shared<OddRecord>()); }},
        {"GhostScene", [] { return GhostScene::LoadWithFadeAsync(); }},
        {"GhostScene", [] { GhostScene::LoadWithFade(); return Platform::Tasks::CompletedTask(); }},
    };
    for (const Case& c : cases) {
        logs.clear();
        Platform::Task<void> task = c.load();
        EXPECT_TRUE(task.IsCompleted()) << c.scene;
        // Comparing the full list demands exactly one line, so a second message from the same
        // attempt would fail too.
        EXPECT_EQ(logs, std::vector<std::string>{"Scene '" + std::string(c.scene) + "' is not registered."}) << c.scene;
    }
    // The callback refers to a local counter, so it must not stay subscribed after the test.
    TapBlocker::OnChange().Unsubscribe(blockWatch);
    EXPECT_EQ(fades, 0);
    EXPECT_EQ(blockChanges, 0);
    EXPECT_EQ(engine->Scenes().GetActiveScene(), before);
}

TEST_F(SceneBaseTest, ALoadReleasesAssetsNothingHoldsAnyMore) {
    const char* const path = "UI/Common/white";
    // The returned sprite is not kept, so after this line only the cache can be holding it.
    ASSERT_TRUE(Platform::Resources::Load<Platform::Sprite>(path)) << "a shipped picture";
    ASSERT_TRUE(Platform::Resources::IsCached<Platform::Sprite>(path));
    SceneBaseLoader::Load(std::make_shared<ProbeSceneData>());
    EXPECT_FALSE(Platform::Resources::IsCached<Platform::Sprite>(path)) << "released by the load, before any Start";
    EXPECT_TRUE(seen.tagsAtStart.empty());
}

}  // namespace
}  // namespace MyProject

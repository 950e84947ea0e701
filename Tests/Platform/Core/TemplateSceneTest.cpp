/*
 * Loads scene files through the SceneManager and checks the resulting roots, references and wake
 * order. A SceneFileBuilder ties a registered scene name to a path in a template library, and
 * LoadScene then builds the roots from that file. The tests also cover additive and replacing
 * loads, files that are broken or absent, and a walk that builds every fixture on disk.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Core/Template.h"
#include "TemplateTestSupport.h"
#include "Tests/Support/BuildTemplates.h"

using namespace Platform;
using namespace TemplateTest;

namespace {

// Looks at the roots only, not below them, and returns the first match, or null when there is
// none.
Node* RootNamed(Scene* scene, const std::string& name) {
    for (Node* r : scene->GetRootNodes())
        if (r->Name() == name) return r;
    return nullptr;
}

}  // namespace

TEST(TemplateScene, LoadsFromItsFileThroughTheSceneManager) {
    Engine engine;
    ProbeLogScope log;
    // The scene goes by the name registered here, not by the path of its file.
    engine.Scenes().Register("TemplateTest.Sample", SceneFileBuilder(FixtureLibrary(), "Scenes/Sample"));
    size_t logAtLoaded = 0;
    // Stores the log size at the moment of the event, so that it can be compared with the size
    // once the load is over.
    engine.Scenes().sceneLoaded.Subscribe([&](Scene*, LoadSceneMode) { logAtLoaded = Probe::Log().size(); });
    engine.Scenes().LoadScene("TemplateTest.Sample");

    Scene* scene = engine.Scenes().GetActiveScene();
    ASSERT_EQ(scene->Name(), "TemplateTest.Sample");
    ASSERT_EQ(scene->RootCount(), 3);
    Node* world = RootNamed(scene, "World");
    Node* label = scene->GetRootNodes()[1]->Find("Panel/Ok/Label");
    ASSERT_TRUE(world && label);
    // A reference from one root into another, through a nested template.
    EXPECT_EQ(world->GetComponent<Probe>()->m_other.Get(), label->GetComponent<Probe>());

    // Every root was built before anything woke: the first root already sees the later root's fields.
    ASSERT_FALSE(Probe::Log().empty());
    // The value 1 after "label:" is read from the other root during Awake, so that field was
    // already set.
    EXPECT_EQ(Probe::Log().front(), "Awake world other=label:1");
    EXPECT_EQ(std::count(Probe::Log().begin(), Probe::Log().end(), "Awake hidden other=none"), 0);
    EXPECT_FALSE(RootNamed(scene, "Hidden")->ActiveSelf());
    // Equal sizes mean that every wake-up came before sceneLoaded. The next check rules out that
    // both are zero.
    EXPECT_EQ(logAtLoaded, Probe::Log().size());
    EXPECT_GT(logAtLoaded, 0u);
}

TEST(TemplateScene, SceneLoadedFromAnotherSceneReplacesIt) {
    Engine engine;
    auto lib = MemoryLibrary({{"One.scene.json", R"({"roots": [{"name": "First"}]})"}, {"Two.scene.json", R"({"roots": [{"name": "Second"}]})"}});
    engine.Scenes().Register("TemplateTest.One", SceneFileBuilder(lib, "One"));
    engine.Scenes().Register("TemplateTest.Two", SceneFileBuilder(lib, "Two"));
    engine.Scenes().LoadScene("TemplateTest.One");
    // Additive keeps One loaded, which gives two scenes. The later load of Two in the default mode
    // drops both and leaves a single new one.
    engine.Scenes().LoadScene("TemplateTest.Two", LoadSceneMode::Additive);
    ASSERT_EQ(engine.Scenes().SceneCount(), 2);
    EXPECT_NE(RootNamed(engine.Scenes().GetSceneByName("TemplateTest.Two"), "Second"), nullptr);
    EXPECT_EQ(RootNamed(engine.Scenes().GetSceneByName("TemplateTest.Two"), "First"), nullptr);
    engine.Scenes().LoadScene("TemplateTest.Two");
    ASSERT_EQ(engine.Scenes().SceneCount(), 1);
    EXPECT_EQ(engine.Scenes().GetActiveScene()->RootCount(), 1);
}

TEST(TemplateScene, ABrokenSceneFileFailsTheLoad) {
    Engine engine;
    auto lib = MemoryLibrary({{"Bad.scene.json", R"({"roots": [{"name": "A", "components": [{"type": "Nope"}]}]})"}});
    engine.Scenes().Register("TemplateTest.Bad", SceneFileBuilder(lib, "Bad"));
    engine.Scenes().Register("TemplateTest.Missing", SceneFileBuilder(lib, "Missing"));
    for (const char* name : {"TemplateTest.Bad", "TemplateTest.Missing"}) {
        auto task = engine.Scenes().LoadSceneAsync(name);
        // The failure is stored in the task instead of being thrown by LoadSceneAsync, and comes
        // out of GetResult.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_THROW(task.GetResult(), TemplateError) << name;
        Scene* s = engine.Scenes().GetSceneByName(name);
        // Whether a failed scene stays listed is left open, but if it does it must have no roots.
        if (s) {
            EXPECT_EQ(s->RootCount(), 0) << name;
        }
    }
}

TEST(TemplateResources, TheFolderWalkFindsAndBuildsEveryFile) {
    AssetScope assets;
    ProbeLogScope log;
    // Adding or removing a fixture file changes this count.
    EXPECT_EQ(TestSupport::BuildEveryTemplateUnder(FixtureDir()), 4);  // AllFields, Panel, Prefabs/Button, Scenes/Sample
    // A filled log shows that the files were really built and woken, not just parsed.
    EXPECT_FALSE(Probe::Log().empty());
}

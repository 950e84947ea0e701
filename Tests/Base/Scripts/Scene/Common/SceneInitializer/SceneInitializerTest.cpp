/*
 * Drives the scene start-up routines against an account layer and checks the order of their steps,
 * the flag that makes them run once and their handling of the time scale. The bundle hook and the
 * network callback both write into one list of time scales, while the watch keeps the names of the
 * player-data calls. Each fixture test runs a routine through Fails, which pumps the engine until
 * the task ends, and then compares these records. The flag and the hook are static, so SetUp sets
 * both before each test.
 */
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "Base/Scripts/Scene/Common/SceneInitializer/SetTimeScaleScope.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IPlayerPreference.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"

namespace MyProject {
namespace {

// The real player-data layer over local services, with the asset-bundle start-up written down; the
// counter watch names every player-data call and the time scale each ran under.
class SceneInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        // The flag outlives a test. Left true by an earlier one, it would make the routines return
        // at once and record nothing.
        SceneInitializer::IsInitialized = false;
        // The co_return makes this lambda a coroutine, so the throw ends up in the returned task,
        // as a real failing start would. Count and scale are noted before the throw, so a failed
        // start is recorded too. It captures this fixture object, and the next SetUp installs its
        // own.
        SceneInitializer::InitializeAssetBundles = [this](const Platform::Component*) -> Platform::Task<void> {
            ++bundleStarts;
            scales.push_back(Platform::Time::timeScale());
            if (bundlesFail) throw std::runtime_error("bundles");
            co_return;
        };
        network.onChange = [this] { scales.push_back(Platform::Time::timeScale()); };
    }
    void TearDown() override {
        SceneInitializer::IsInitialized = false;
        // Several tests end with the scale at 0, so normal speed is put back for whatever runs
        // next.
        Platform::Time::SetTimeScale(1.0f);
        Platform::Log::SetEcho(true);
    }
    // Runs the routine to its end and says whether it failed.
    bool Fails(Platform::Task<void> task) {
        // The limit keeps a routine that never ends from hanging the test: the EXPECT fails, and
        // the unfinished task also counts as failed, because anything but Succeeded does.
        engine.RunUntil([&] { return task.IsCompleted(); }, 900);
        EXPECT_TRUE(task.IsCompleted());
        return task.Status() != Platform::TaskStatus::Succeeded;
    }
    // Gives an empty string when no child is current.
    std::string CurrentChildName() {
        const auto& id = layer.Manager().CurrentPlayerId();
        return id ? layer.Child(*id)->Preference().Name() : std::string();
    }

    // Declared ahead of the layer and the owner node, so it is built before them and destroyed
    // after them.
    Platform::Engine engine;
    FacadeTest::AccountLayer layer;
    Platform::Component* owner = Platform::Node::Create("Scene")->AddComponent<FacadeTest::Owner>();
    FacadeTest::NetworkWatch network;
    int bundleStarts = 0;
    bool bundlesFail = false;
    std::vector<float> scales;

private:
};

TEST_F(SceneInitializerTest, InitializeStartsBundlesThenPlayerDataOnceWithoutAnAccount) {
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAsync(owner)));
    EXPECT_EQ(bundleStarts, 1);
    EXPECT_EQ(network.taken, std::vector<std::string>{"Initialize"});
    EXPECT_TRUE(SceneInitializer::IsInitialized);
    EXPECT_EQ(layer.Manager().GetUser(), nullptr) << "no account is made";
    // With the flag set, both routines succeed without a further bundle start or player-data call.
    // The dummy variant therefore makes no account here either.
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAsync(owner)));
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(owner)));
    EXPECT_EQ(bundleStarts, 1);
    EXPECT_EQ(network.taken.size(), 1u);
}

TEST_F(SceneInitializerTest, AlreadyInitialisedLeavesTheTimeScaleAlone) {
    // Only the flag is set and nothing was really started, so the early return has to rest on the
    // flag alone.
    SceneInitializer::IsInitialized = true;
    Platform::Time::SetTimeScale(0.0f);
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(owner)));
    EXPECT_EQ(bundleStarts, 0);
    EXPECT_EQ(network.changes, 0);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
}

TEST_F(SceneInitializerTest, ExistingChildrenAreUsedAndNoDummyIsAdded) {
    layer.SignIn();
    layer.AddChild("いちばん");
    layer.AddChild("にばん");
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(owner, true)));
    // The children added through the layer beforehand leave no AddPlayer in this list, so its
    // absence shows that the routine added none itself. The first child added ends up as the
    // current one.
    EXPECT_EQ(network.taken, (std::vector<std::string>{"Initialize", "CreateAnonymousUser", "GetPlayers"}));
    EXPECT_EQ(CurrentChildName(), "いちばん");
    EXPECT_EQ(UserDataTest::Done(layer.Manager().GetUser()->LoadPlayers()).size(), 2u);
    EXPECT_TRUE(SceneInitializer::IsInitialized);
}

TEST_F(SceneInitializerTest, AnEmptyAccountGetsADummyChildUnderNormalSpeed) {
    Platform::Time::SetTimeScale(0.0f);
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(owner)));
    // Fatal, because begin() + 3 below would run past the end of a shorter list. Five is the three
    // opening calls, AddPlayer and the closing GetPlayers; what lies between them is left open.
    ASSERT_GE(network.taken.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(network.taken.begin(), network.taken.begin() + 3),
              (std::vector<std::string>{"Initialize", "CreateAnonymousUser", "GetPlayers"}));
    EXPECT_NE(std::find(network.taken.begin(), network.taken.end(), "AddPlayer"), network.taken.end());
    EXPECT_EQ(network.taken.back(), "GetPlayers");
    const auto children = UserDataTest::Done(layer.Manager().GetUser()->LoadPlayers());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_TRUE(children[0]->IsLeftHanded());
    EXPECT_EQ(layer.Manager().CurrentPlayerId(), children[0]->PlayerId());
    // The scene was paused at 0, yet each recorded step ran at 1, and the 0 is back once the
    // routine is over.
    for (float s : scales) EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(SceneInitializer::IsInitialized);
}

TEST_F(SceneInitializerTest, AFailingStepLeavesTheFlagOffAndRestoresTheTimeScale) {
    bundlesFail = true;
    Platform::Time::SetTimeScale(0.0f);
    EXPECT_TRUE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(owner)));
    EXPECT_EQ(network.changes, 0) << "nothing after the failed step";
    EXPECT_FALSE(SceneInitializer::IsInitialized);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);

    // The first failure left the flag off, so the next call starts over instead of returning
    // early. This time it gets as far as Initialize, which is why that is the only name in the
    // list at the end.
    bundlesFail = false;
    layer.available = false;  // the account layer cannot start
    EXPECT_TRUE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(owner)));
    EXPECT_FALSE(SceneInitializer::IsInitialized);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(network.taken, std::vector<std::string>{"Initialize"});
}

TEST_F(SceneInitializerTest, AMissingBundleStartUpFailsInsteadOfPassing) {
    // An unset hook has to count as an error; treated as nothing to do, it would let the flag go
    // up without any bundles started.
    SceneInitializer::InitializeAssetBundles = nullptr;
    EXPECT_TRUE(Fails(SceneInitializer::InitializeAsync(owner)));
    EXPECT_FALSE(SceneInitializer::IsInitialized);
}

// The scale goes 0.5, 2, back to 0.5, then 3 by hand. The second Dispose must leave the 3, since
// restoring again would overwrite a value set after the scope had ended.
TEST(SetTimeScaleScope, RestoresTheOldScaleOnlyOnce) {
    Platform::Engine engine;
    Platform::Time::SetTimeScale(0.5f);
    SetTimeScaleScope scope(2.0f);
    EXPECT_EQ(Platform::Time::timeScale(), 2.0f);
    scope.Dispose();
    EXPECT_EQ(Platform::Time::timeScale(), 0.5f);
    Platform::Time::SetTimeScale(3.0f);
    scope.Dispose();
    EXPECT_EQ(Platform::Time::timeScale(), 3.0f);
}

}  // namespace
}  // namespace MyProject

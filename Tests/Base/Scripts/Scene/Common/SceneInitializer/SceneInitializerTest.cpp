#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "Base/Scripts/Scene/Common/SceneInitializer/SetTimeScaleScope.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {
namespace {

struct FakePlayer final : IPlayer {
    explicit FakePlayer(std::string id) : id(std::move(id)) {}
    const std::string& PlayerId() const override { return id; }
    std::optional<std::chrono::system_clock::time_point> CreatedAt() const override { return std::nullopt; }
    std::string id;
};

// A player-data layer that writes down each call with the time scale it ran under.
class SceneInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Platform::Engine>();
        SceneInitializer::IsInitialized = false;
        m_savedBundles = SceneInitializer::InitializeAssetBundles;
        m_savedLayer = SceneInitializer::PlayerData;
        SceneInitializer::InitializeAssetBundles = [this](const Platform::Component*) { return Call("bundles"); };
        auto& layer = SceneInitializer::PlayerData;
        layer.Initialize = [this](const Platform::Component*, bool isLocal) { return Call(isLocal ? "init:local" : "init:cloud"); };
        layer.CreateAnonymousUser = [this](const Platform::Component*) -> Platform::Task<bool> {
            co_await Call("anonymous");
            co_return false;  // ignored
        };
        layer.GetPlayersAsync = [this](const Platform::Component*) -> Platform::Task<std::vector<std::shared_ptr<IPlayer>>> {
            co_await Call("players");
            co_return players;
        };
        layer.AddDummyPlayerAsync = [this](const Platform::Component*, bool isUnlimited, bool isLeftHanded) -> Platform::Task<void> {
            co_await Call(std::string("dummy:") + (isUnlimited ? "unlimited" : "limited") + (isLeftHanded ? ",left" : ",right"));
            if (addsDummy) players.push_back(std::make_shared<FakePlayer>("dummy"));
        };
        layer.SelectCurrentPlayer = [this](const std::shared_ptr<IPlayer>& p, bool isPlayingWork) {
            calls.push_back("select:" + p->PlayerId() + (isPlayingWork ? ",playing" : ""));
        };
    }
    void TearDown() override {
        SceneInitializer::InitializeAssetBundles = m_savedBundles;
        SceneInitializer::PlayerData = m_savedLayer;
        SceneInitializer::IsInitialized = false;
        engine.reset();
    }
    Platform::Task<void> Call(std::string name) {
        calls.push_back(name);
        scales.push_back(Platform::Time::timeScale());
        if (name == failAt) throw std::runtime_error(name);
        co_return;
    }
    // Runs the routine to its end (the fakes never suspend) and says whether it failed.
    static bool Fails(Platform::Task<void> task) {
        bool failed = false;
        [](Platform::Task<void> t, bool& f) -> Platform::Task<void> {
            try {
                co_await t;
            } catch (...) {
                f = true;
            }
        }(std::move(task), failed).Forget();
        return failed;
    }

    std::unique_ptr<Platform::Engine> engine;
    std::vector<std::string> calls;
    std::vector<float> scales;
    std::vector<std::shared_ptr<IPlayer>> players;
    std::string failAt;
    bool addsDummy = true;

private:
    std::function<Platform::Task<void>(const Platform::Component*)> m_savedBundles;
    SceneInitializer::PlayerDataLayer m_savedLayer;
};

TEST_F(SceneInitializerTest, InitializeRunsBundlesThenPlayerDataOnce) {
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAsync(nullptr)));
    EXPECT_EQ(calls, (std::vector<std::string>{"bundles", "init:cloud"}));
    EXPECT_TRUE(SceneInitializer::IsInitialized);
    calls.clear();
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAsync(nullptr)));
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(nullptr)));
    EXPECT_TRUE(calls.empty());
}

TEST_F(SceneInitializerTest, AlreadyInitialisedLeavesTheTimeScaleAlone) {
    SceneInitializer::IsInitialized = true;
    Platform::Time::SetTimeScale(0.0f);
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(nullptr)));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
}

TEST_F(SceneInitializerTest, ExistingChildrenAreUsedAndNoDummyIsAdded) {
    players = {std::make_shared<FakePlayer>("first"), std::make_shared<FakePlayer>("second")};
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(nullptr, true)));
    EXPECT_EQ(calls, (std::vector<std::string>{"bundles", "init:local", "anonymous", "players", "select:first"}));
    EXPECT_TRUE(SceneInitializer::IsInitialized);
}

TEST_F(SceneInitializerTest, AnEmptyAccountGetsADummyChildUnderNormalSpeed) {
    Platform::Time::SetTimeScale(0.0f);
    EXPECT_FALSE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(nullptr)));
    EXPECT_EQ(calls, (std::vector<std::string>{"bundles", "init:cloud", "anonymous", "players", "dummy:unlimited,left", "players",
                                               "select:dummy"}));
    for (float s : scales) EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
}

TEST_F(SceneInitializerTest, AFailingStepLeavesTheFlagOffAndRestoresTheTimeScale) {
    for (const char* step : {"bundles", "init:cloud", "anonymous", "players"}) {
        calls.clear();
        failAt = step;
        Platform::Time::SetTimeScale(0.0f);
        EXPECT_TRUE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(nullptr))) << step;
        EXPECT_FALSE(SceneInitializer::IsInitialized) << step;
        EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << step;
        EXPECT_EQ(calls.back(), step);
    }
    failAt.clear();
    addsDummy = false;  // still empty after the dummy: nobody to select
    EXPECT_TRUE(Fails(SceneInitializer::InitializeAndCreateDummyPlayerAsync(nullptr)));
    EXPECT_FALSE(SceneInitializer::IsInitialized);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("select:dummy")), 0);
}

TEST_F(SceneInitializerTest, AMissingLayerFailsInsteadOfPassing) {
    SceneInitializer::PlayerData.Initialize = nullptr;
    EXPECT_TRUE(Fails(SceneInitializer::InitializeAsync(nullptr)));
    EXPECT_FALSE(SceneInitializer::IsInitialized);
}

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

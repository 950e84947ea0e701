#pragma once
#include "Base/Scripts/System/ReferenceCounters/NetworkWatch.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayer.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreUser.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace CollectionsTest {

// The scene component that asks for the storage calls.
class Owner final : public Platform::Component {};

using TestSupport::NetworkWatch;

// A real child over the local store whose day-count load can be held open until the test releases it.
class GatedPlayer final : public MyProject::CloudStorePlayer {
public:
    using CloudStorePlayer::CloudStorePlayer;

    std::shared_ptr<Platform::TaskCompletionSource<int>> dayCountGate;
    int dayCountLoads = 0;

    Platform::Task<std::shared_ptr<MyProject::IWorkPlayCount>> LoadWorkPlayCount(std::string date) override {
        ++dayCountLoads;
        if (!dayCountGate) return CloudStorePlayer::LoadWorkPlayCount(std::move(date));
        return AfterGate(dayCountGate, std::move(date));
    }

private:
    // The day is read at the call and its answer held until the gate opens, as a slow store answers.
    Platform::Task<std::shared_ptr<MyProject::IWorkPlayCount>> AfterGate(std::shared_ptr<Platform::TaskCompletionSource<int>> gate, std::string date) {
        std::shared_ptr<MyProject::IWorkPlayCount> read = co_await CloudStorePlayer::LoadWorkPlayCount(std::move(date));
        co_await gate->GetTask();
        co_return read;
    }
};

// A selection-work record the test writes by hand.
class FakeSelectionWorkRecord final : public MyProject::ISelectionWorkRecord {
public:
    std::string workId = "select_hiragana_1";
    bool completes[10] = {};
    int32_t seals[10] = {};

    const std::string& WorkId() const override { return workId; }
    std::span<const bool> Completes() const override { return completes; }
    std::span<const int32_t> Seals() const override { return seals; }
    void SetSeal(int32_t missionNumber, int32_t seal) override { seals[missionNumber - 1] = seal; }
};

// A theme-work record the test writes by hand.
class FakeThemeWorkRecord final : public MyProject::IThemeWorkRecord {
public:
    bool completes[40] = {};
    int32_t seals[40] = {};

    std::span<const bool> Completes() const override { return completes; }
    std::span<const int32_t> Seals() const override { return seals; }
    std::optional<std::chrono::system_clock::time_point> FinishedAt() const override { return std::nullopt; }
    void SetSeal(int32_t stageNumber, int32_t seal) override { seals[stageNumber - 1] = seal; }
};

// The shipped master tables, an engine, an owner component, the real account over a local store in a temporary folder with one
// child, and an empty registry of child models.
class StoreFixture : public ::testing::Test {
protected:
    // The shipped tables: the collections are built from them.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
    Platform::Node* ownerNode = Platform::Node::Create("Owner");
    Owner* owner = ownerNode->AddComponent<Owner>();
    UserDataTest::LocalStore local;
    UserDataTest::PlayTimeStore playTime;
    std::shared_ptr<UserDataTest::FlakyStore> flaky = std::make_shared<UserDataTest::FlakyStore>(local.store);
    MyProject::CloudStoreManager manager{Platform::Cloud::DocumentDatabase(flaky)};
    std::shared_ptr<MyProject::CloudStoreUser> user = std::make_shared<MyProject::CloudStoreUser>(
        "u", manager,
        [this](const std::string& userId, const std::string& id, const MyProject::PlayerPlayEntity& play,
               const MyProject::PlayerPreferenceEntity& preference, const MyProject::PlayerStateEntity& state,
               const MyProject::PlayerAchievementEntity& achievement) -> std::shared_ptr<MyProject::IPlayer> {
            return std::make_shared<GatedPlayer>(userId, id, play, preference, state, achievement, manager, playTime.context);
        });
    std::shared_ptr<MyProject::IPlayer> player;
    std::shared_ptr<GatedPlayer> gated;
    std::shared_ptr<MyProject::PlayerData> child;

    void SetUp() override {
        Platform::Log::SetEcho(false);
        const std::string id = UserDataTest::Done(user->AddPlayer("たろう", 1, 1, 0));
        player = UserDataTest::Done(user->GetPlayer(id));
        gated = std::dynamic_pointer_cast<GatedPlayer>(player);
        ASSERT_TRUE(gated);
        child = MyProject::PlayerData::Create(player);
    }
    void TearDown() override {
        Platform::Log::SetEcho(true);
    }

    void SetWorkProgress(const std::string& workId, int32_t progress) {
        UserDataTest::Done(player->CompleteSelectionWorkForDebug({workId}, {progress}));
    }
    void SetThemeProgress(const std::string& themeId, int32_t progress) {
        UserDataTest::Done(player->CompleteThemeWorkForDebug({themeId}, {progress}));
    }
    // Runs frames until the task is done; the local store mostly completes at once.
    template <class T>
    T Finish(Platform::Task<T>&& task) {
        EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 100'000));
        if constexpr (std::is_void_v<T>) task.GetResult();
        else return task.GetResult();
    }
};

}  // namespace CollectionsTest

#pragma once
#include "Base/Scripts/System/ReferenceCounters/NetworkWatch.h"
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayer.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreUser.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace PlayerDataTest {

// The scene component that asks for the storage calls.
class Owner final : public Platform::Component {};

// A real child over the local store whose preference save can be made to answer false, and whose debug
// clock calls are recorded (the cloud child ignores them).
class ScriptedPlayer final : public MyProject::CloudStorePlayer {
public:
    using CloudStorePlayer::CloudStorePlayer;

    std::optional<bool> savePreferenceResult;
    // When set, the preference save answers only when the test completes it.
    std::shared_ptr<Platform::TaskCompletionSource<bool>> pendingSavePreference;
    int savePreferenceCalls = 0;
    std::vector<int32_t> forceStartingArgs;
    std::vector<int32_t> forceRestArgs;

    Platform::Task<bool> SavePreference() override {
        ++savePreferenceCalls;
        if (pendingSavePreference) return pendingSavePreference->GetTask();
        if (savePreferenceResult) return Platform::Tasks::FromResult(*savePreferenceResult);
        return CloudStorePlayer::SavePreference();
    }
    void ForceStarting_Debug(int32_t seconds) override { forceStartingArgs.push_back(seconds); }
    void ForceRest_Debug(int32_t seconds) override { forceRestArgs.push_back(seconds); }
};

using TestSupport::NetworkWatch;


// The two name formats as the app's table has them.
inline void InstallNameFormats() {
    MyProject::TextTable::Install(MyProject::TextTable::Parse(
        R"({"rows":[{"category":"COMMON","key":"PLAYER_NAME_FORMAT","text":"{0}\n{1}"},)"
        R"({"category":"COMMON","key":"PLAYER_NAME_FORMAT_WITHOUT_NEW_LINE","text":"{0}  {1}"}]})"));
}

// An engine, an owner component, the real account over a local store in a temporary folder and an empty
// registry of child models.
class StoreFixture : public ::testing::Test {
protected:
    Platform::Engine engine;
    Platform::Node* ownerNode = Platform::Node::Create("Owner");
    Owner* owner = ownerNode->AddComponent<Owner>();
    UserDataTest::TempFolder folder;
    int64_t serverSecond = 1'700'000'000;
    // Each commit a second later, so children list oldest first in the order they were added.
    std::shared_ptr<Platform::Cloud::LocalDocumentStore> local = OpenStore();
    UserDataTest::PlayTimeStore playTime;
    std::shared_ptr<UserDataTest::FlakyStore> flaky = std::make_shared<UserDataTest::FlakyStore>(local);
    MyProject::CloudStoreManager manager{Platform::Cloud::DocumentDatabase(flaky)};
    std::shared_ptr<MyProject::CloudStoreUser> user = NewUser();

    void SetUp() override {
        Platform::Log::SetEcho(false);
        InstallNameFormats();
    }
    void TearDown() override {
        Sorvel::TextId::SetOnFind(nullptr);
        Platform::Log::SetEcho(true);
    }

    std::shared_ptr<Platform::Cloud::LocalDocumentStore> OpenStore() {
        return UserDataTest::OpenTickingStore(folder.Path(), serverSecond);
    }

    // A fresh account object over the same store: its children are new IPlayer objects.
    std::shared_ptr<MyProject::CloudStoreUser> NewUser() {
        return std::make_shared<MyProject::CloudStoreUser>("u", manager, ScriptedFactory());
    }
    MyProject::CloudPlayerFactory ScriptedFactory() {
        return [this](const std::string& userId, const std::string& id, const MyProject::PlayerPlayEntity& play,
                      const MyProject::PlayerPreferenceEntity& preference, const MyProject::PlayerStateEntity& state,
                      const MyProject::PlayerAchievementEntity& achievement) -> std::shared_ptr<MyProject::IPlayer> {
            return std::make_shared<ScriptedPlayer>(userId, id, play, preference, state, achievement, manager, playTime.context);
        };
    }

    std::shared_ptr<ScriptedPlayer> AddChild(const std::string& name, int32_t title = 2, int32_t avatar = 3) {
        const std::string id = UserDataTest::Done(user->AddPlayer(name, title, avatar, 0));
        return std::dynamic_pointer_cast<ScriptedPlayer>(UserDataTest::Done(user->GetPlayer(id)));
    }
    // The child as a fresh account object reads it back from the store.
    std::shared_ptr<MyProject::IPlayer> Reloaded(const std::string& id) { return UserDataTest::Done(NewUser()->GetPlayer(id)); }
};

}  // namespace PlayerDataTest

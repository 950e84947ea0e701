/*
 * Tests UserData, the view of an account that hands out children as shared PlayerData models. Most
 * tests run on the real account over a local store, and ScriptedUser takes its place where an
 * answer must be held back, refused or counted. PlayerData::Create looks a child up in a registry
 * by id, so tests compare model pointers to tell whether an entry was kept, re-bound or dropped.
 * NetworkWatch records the names of the counted calls, which shows what was asked and in which
 * order.
 */
#include "Base/Scripts/System/Data/UserData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataTestSupport.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"

using namespace MyProject;
using PlayerDataTest::NetworkWatch;
using PlayerDataTest::ScriptedPlayer;
using UserDataTest::Done;

namespace {

// Dereferences the lookup unchecked, so the id must exist in the title table.
const PlayerTitleMaster& TitleRow(int id) { return *PlayerTitleMasterTable::FindByTitleId(id); }

// An account whose answers the test scripts; it counts what was asked.
class ScriptedUser final : public IUser {
public:
    std::string userId = "scripted";
    std::string addedId;
    // When set, AddPlayer stays open until the test completes this source, which leaves time to
    // change the scene in between.
    std::shared_ptr<Platform::TaskCompletionSource<std::string>> pendingAdd;
    std::shared_ptr<IPlayer> player;
    int addCalls = 0;
    int getPlayerCalls = 0;

    const std::string& UserId() const override { return userId; }
    Platform::Task<PlayerList> LoadPlayers() override { return Platform::Tasks::FromResult(PlayerList{}); }
    Platform::Task<PlayerList> GetPlayers() override { return Platform::Tasks::FromResult(PlayerList{}); }
    // Gives the scripted child whatever id is asked for, and counts the call so that a test can
    // prove it was never made.
    Platform::Task<std::shared_ptr<IPlayer>> GetPlayer(std::string) override {
        ++getPlayerCalls;
        return Platform::Tasks::FromResult(player);
    }
    Platform::Task<std::string> AddPlayer(std::string, int32_t, int32_t, int32_t) override {
        ++addCalls;
        if (pendingAdd) return pendingAdd->GetTask();
        return Platform::Tasks::FromResult(addedId);
    }
    Platform::Task<bool> DeletePlayer(std::shared_ptr<IPlayer>) override { return Platform::Tasks::FromResult(false); }
    Platform::Task<std::chrono::system_clock::time_point> GetServerTimeStampAsync() override {
        return Platform::Tasks::FromResult(std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)));
    }
};

class UserDataViewTest : public PlayerDataTest::StoreFixture {
protected:
    // Base class members are initialized first, so the account behind this view already exists
    // here.
    std::shared_ptr<UserData> account = UserData::Create(user);

    static std::vector<std::string> Names(const UserData::PlayerDataList& players) {
        std::vector<std::string> names;
        for (const auto& p : players) names.push_back(p->Name());
        return names;
    }
};

TEST_F(UserDataViewTest, CreateGivesNothingForNoAccountAndAViewOfTheAccount) {
    // A null account gives a null view through Create, whereas the constructor throws on it.
    EXPECT_EQ(UserData::Create(nullptr), nullptr);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->UserId(), "u");
    EXPECT_NE(UserData::Create(user), account) << "a new view per call";
    EXPECT_THROW(UserData(nullptr), Platform::ArgumentNullException);
}

TEST_F(UserDataViewTest, ChildrenComeAsSharedModelsInTheAccountsOrder) {
    AddChild("いち");
    AddChild("に");
    NetworkWatch watch;
    const auto first = Done(account->GetPlayersAsync(owner));
    const auto second = Done(account->GetPlayersAsync(owner));
    EXPECT_EQ(Names(first), (std::vector<std::string>{"いち", "に"}));
    // Comparing the lists compares pointers, so this holds only if both calls returned the very
    // same models.
    EXPECT_EQ(first, second) << "the same model objects";

    // NewUser brings new IPlayer objects for the same ids, so equality with the first list shows
    // that the registry goes by id and not by object.
    const auto loaded = Done(UserData::Create(NewUser())->LoadPlayersAsync(owner));
    EXPECT_EQ(loaded, first) << "a fresh load re-binds the models it already has";
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"GetPlayers", "GetPlayers", "LoadPlayers"}));
}

TEST_F(UserDataViewTest, AddPlayerCreatesTheChildWithTheRowsIds) {
    NetworkWatch watch;
    const auto added = Done(account->AddPlayerAsync(owner, "さくら", TitleRow(3), PlayerIconMaster(6)));
    ASSERT_NE(added, nullptr);
    // Adding yields just an id; the child is then fetched by a second call.
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"AddPlayer", "GetPlayer"}));
    EXPECT_EQ(added->Name(), "さくら");
    // With false the one-line format "{0}  {1}" is used: the name, two spaces and the text of
    // title row 3.
    EXPECT_EQ(added->GetDisplayName(false).Value(), "さくら  ちゃん");
    // Read through a new account object, so these values come from the store and not from the
    // model just made.
    const auto stored = Reloaded(added->PlayerId());
    EXPECT_EQ(stored->Preference().Title(), 3);
    EXPECT_EQ(stored->Preference().Avatar(), 6);
    EXPECT_EQ(stored->Preference().Rank(), 0);
    EXPECT_EQ(PlayerData::Create(stored), added) << "registered under its id";
}

TEST_F(UserDataViewTest, ARefusedAddGivesNothingAndAsksNoMore) {
    // Fills the account up to its limit, so the next add is refused by the account itself.
    for (int i = 0; i < MyProjectConst::MAX_PLAYER_COUNT; ++i) AddChild("こ" + std::to_string(i));
    NetworkWatch watch;
    EXPECT_EQ(Done(account->AddPlayerAsync(owner, "おおい", TitleRow(2), PlayerIconMaster(1))), nullptr);
    EXPECT_EQ(Done(account->AddPlayerAndSaveAsync(owner, "おおい", TitleRow(2), PlayerIconMaster(1))), nullptr);
    // One add per attempt and nothing after it: neither a fetch nor a save follows a refusal.
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"AddPlayer", "AddPlayer"}));
}

TEST_F(UserDataViewTest, AddPlayerAndSaveGivesTheChildOnlyWhenTheSaveSucceeds) {
    const auto saved = Done(account->AddPlayerAndSaveAsync(owner, "さくら", TitleRow(3), PlayerIconMaster(6)));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Name(), "さくら");

    // An account that stored the child differently, so the save has something to write, and refuses it.
    auto scripted = std::make_shared<ScriptedUser>();
    // The child is stored with another name and with AddChild's defaults, title 2 and avatar 3, so
    // it differs from the requested values in each of the three.
    auto child = AddChild("ちがう");
    child->savePreferenceResult = false;
    scripted->addedId = child->PlayerId();
    scripted->player = child;
    const auto refused = Done(UserData::Create(scripted)->AddPlayerAndSaveAsync(owner, "さくら", TitleRow(3), PlayerIconMaster(6)));
    EXPECT_EQ(refused, nullptr);
    // The save was tried once, so the null result comes from its false answer and not from a
    // skipped save.
    EXPECT_EQ(child->savePreferenceCalls, 1);
    EXPECT_EQ(child->Preference().Name(), "ちがう") << "a refused save leaves what the store holds";
}

TEST_F(UserDataViewTest, AnOwnerDestroyedDuringTheAddCancelsBeforeTheChildIsFetched) {
    auto scripted = std::make_shared<ScriptedUser>();
    scripted->pendingAdd = std::make_shared<Platform::TaskCompletionSource<std::string>>();
    auto task = UserData::Create(scripted)->AddPlayerAsync(owner, "さくら", TitleRow(3), PlayerIconMaster(6));
    ASSERT_FALSE(task.IsCompleted());
    // The owner goes while the add is still open, and the step runs before the answer arrives, so
    // the call resumes with its owner already gone.
    Platform::Destroy(ownerNode);
    engine.Step();
    scripted->pendingAdd->TrySetResult("new-id");
    // Completing the source finishes the task at once, with no further engine step.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Canceled);
    EXPECT_EQ(scripted->getPlayerCalls, 0);
}

TEST_F(UserDataViewTest, ADummyChildGetsItsFixedNameRowsAndSettings) {
    for (bool isUnlimited : {true, false}) {
        SCOPED_TRACE(isUnlimited);
        Platform::Engine round;  // each round with a registry of its own
        auto fresh = UserData::Create(NewUser());
        // The list before the add is what the new child is told apart by. The store is shared by
        // both rounds, so the second round starts with the first dummy already in it.
        const auto before = Done(fresh->GetPlayersAsync(owner));
        Done(fresh->AddDummyPlayerAsync(owner, isUnlimited, isUnlimited));
        // Loading through another account object checks that the settings were stored, not just
        // set on the model.
        const auto after = Done(UserData::Create(NewUser())->LoadPlayersAsync(owner));
        ASSERT_EQ(after.size(), before.size() + 1);
        // Pointer comparison is enough, because children known before come back as the same models
        // within a round.
        auto isNew = [&](const std::shared_ptr<PlayerData>& p) { return std::find(before.begin(), before.end(), p) == before.end(); };
        const auto found = std::find_if(after.begin(), after.end(), isNew);
        ASSERT_NE(found, after.end());
        const auto& dummy = *found;
        EXPECT_EQ(dummy->Name(), "ぺりまろ");
        EXPECT_EQ(dummy->TitleMaster()->Title(), "さん");
        EXPECT_EQ(dummy->IconMaster()->PlayerIconId(), 7);
        EXPECT_EQ(dummy->IsLeftHanded(), isUnlimited);
        ASSERT_NE(dummy->TimeLimitOnceMaster(), nullptr) << "a value of the table";
        // A limit of 0 minutes stands for unlimited.
        if (isUnlimited) {
            EXPECT_EQ(dummy->TimeLimitOnceMinutes(), 0);
        }
        EXPECT_NE(dummy->RestTimeMaster(), nullptr) << "a value of the table";
    }
}

TEST_F(UserDataViewTest, ADummyAddThatIsRefusedFails) {
    auto scripted = std::make_shared<ScriptedUser>();
    auto task = UserData::Create(scripted)->AddDummyPlayerAsync(owner, true, false);
    ASSERT_TRUE(task.IsCompleted());
    // AddPlayerAsync answers a refusal with null, but the dummy variant has no result to carry it,
    // so its task faults.
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Faulted);
    EXPECT_EQ(scripted->getPlayerCalls, 0);
}

TEST_F(UserDataViewTest, OnlyAConfirmedDeletionLeavesTheRegistry) {
    auto only = PlayerData::Create(AddChild("ひとり"));
    EXPECT_FALSE(Done(only->DeleteAsync(owner, account))) << "the account keeps its only child";
    // The refused deletion left the entry in place: a newly read child of this id still resolves
    // to the same model.
    EXPECT_EQ(PlayerData::Create(Reloaded(only->PlayerId())), only);

    auto second = PlayerData::Create(AddChild("ふたり"));
    NetworkWatch watch;
    EXPECT_TRUE(Done(second->DeleteAsync(owner, account)));
    EXPECT_EQ(watch.taken, std::vector<std::string>{"DeletePlayer"});
    // Reloading from the store shows that the child is gone there as well as from the registry.
    EXPECT_EQ(Names(Done(account->LoadPlayersAsync(owner))), std::vector<std::string>{"ひとり"});

    // A child of that id coming back (another device, a restore) gets a model of its own.
    auto again = std::make_shared<ScriptedPlayer>("u", second->PlayerId(), PlayerPlayEntity(), PlayerPreferenceEntity(), PlayerStateEntity("", ""),
                                                  PlayerAchievementEntity(), manager, playTime.context);
    EXPECT_NE(PlayerData::Create(again), second);
}

TEST_F(UserDataViewTest, AFailedDeletionKeepsTheRegistryEntry) {
    AddChild("ひとり");
    auto second = PlayerData::Create(AddChild("ふたり"));
    // A null owner cancels the call. The check below then finds the child both in the store and
    // under its old registry entry.
    auto task = second->DeleteAsync(nullptr, account);
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Canceled);
    EXPECT_EQ(PlayerData::Create(Reloaded(second->PlayerId())), second);
}

TEST_F(UserDataViewTest, ServerTimeIsAskedWithoutACounterHandle) {
    auto scripted = std::make_shared<ScriptedUser>();
    NetworkWatch watch;
    const auto time = Done(UserData::Create(scripted)->GetServerTimeStampAsync());
    EXPECT_EQ(time, std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)));
    // The server time is read without raising a network counter, so the watch stays empty.
    EXPECT_TRUE(watch.taken.empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Base/Scripts/Generated/UserData/IUserExtensionMethods.h"
#include "Base/Scripts/Generated/UserData/WrapperTestSupport.h"
#include "Base/Scripts/UserData/Interface/IPlayerPreference.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

using namespace MyProject;
using E = MyProject::IUserExtensionMethods;
using WrapperTest::NetworkWatch;
using WrapperTest::Outcome;

namespace {

class NamedPlayer final : public IPlayer {
public:
    explicit NamedPlayer(std::string id) : m_id(std::move(id)) {}
    const std::string& PlayerId() const override { return m_id; }
    std::optional<std::chrono::system_clock::time_point> CreatedAt() const override { return std::nullopt; }

private:
    std::string m_id;
};

// An account that records each call as "Member(args)" with the newest "Network" handle at that moment.
// With hold set, every call waits for its own gate, so calls can overlap and end in any order.
class FakeUser final : public IUser {
public:
    explicit FakeUser(const NetworkWatch& watch) : m_watch(watch) {}

    const std::string& UserId() const override { return m_id; }

    std::vector<std::string> calls;
    std::vector<std::string> handles;
    bool hold = false;
    std::vector<Platform::TaskCompletionSource<void>> gates;
    PlayerList players{std::make_shared<NamedPlayer>("p1"), std::make_shared<NamedPlayer>("p2")};

    Platform::Task<PlayerList> LoadPlayers() override {
        co_await Enter("LoadPlayers()");
        co_return players;
    }
    Platform::Task<PlayerList> GetPlayers() override {
        co_await Enter("GetPlayers()");
        co_return players;
    }
    Platform::Task<std::shared_ptr<IPlayer>> GetPlayer(std::string playerId) override {
        co_await Enter("GetPlayer(" + playerId + ")");
        co_return std::make_shared<NamedPlayer>(playerId);
    }
    Platform::Task<std::string> AddPlayer(std::string name, int32_t title, int32_t avatar, int32_t rank) override {
        co_await Enter("AddPlayer(" + name + "," + std::to_string(title) + "," + std::to_string(avatar) + "," + std::to_string(rank) + ")");
        co_return "new-" + name;
    }
    Platform::Task<bool> DeletePlayer(std::shared_ptr<IPlayer> player) override {
        // Worked out before the await (Platform/Tasks/README.md, compiler workarounds).
        const std::string shown = player ? player->PlayerId() : "null";
        co_await Enter("DeletePlayer(" + shown + ")");
        co_return true;
    }
    Platform::Task<std::chrono::system_clock::time_point> GetServerTimeStampAsync() override {
        co_await Enter("GetServerTimeStampAsync()");
        co_return std::chrono::system_clock::time_point{std::chrono::seconds{1'717'000'000}};
    }

private:
    Platform::Task<void> Enter(std::string call) {
        calls.push_back(std::move(call));
        handles.push_back(m_watch.Newest());
        if (hold) {
            auto wait = gates.emplace_back().GetTask();
            co_await wait;
        }
    }

    const NetworkWatch& m_watch;
    std::string m_id = "fake-account";
};

template <class T>
Platform::Task<void> Discard(Platform::Task<T> task) {
    co_await task;
}

class IUserExtensionMethodsTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Log::SetEcho(false); }
    void TearDown() override { Platform::Log::SetEcho(true); }

    Platform::Engine engine;
    NetworkWatch watch;
    std::shared_ptr<FakeUser> fake = std::make_shared<FakeUser>(watch);
    Platform::Node* ownerNode = Platform::Node::Create("owner");
    WrapperTest::Owner* owner = ownerNode->AddComponent<WrapperTest::Owner>();
};

using U = std::shared_ptr<IUser>;
using C = const Platform::Component*;

TEST_F(IUserExtensionMethodsTest, EveryWrapperCallsItsOwnMemberUnderAHandleNamedAfterIt) {
    struct Case {
        const char* member;
        const char* call;
        std::function<Platform::Task<void>(U)> tokenForm;
        std::function<Platform::Task<void>(U, C)> ownerForm;
    };
    const auto child = std::make_shared<NamedPlayer>("p2");
    const std::vector<Case> cases{
        {"AddPlayer", "AddPlayer(はな,1,2,3)", [](U u) { return Discard(E::AddPlayerWithLog(u, "はな", 1, 2, 3)); },
         [](U u, C o) { return Discard(E::AddPlayerWithLog(u, o, "はな", 1, 2, 3)); }},
        {"DeletePlayer", "DeletePlayer(p2)", [=](U u) { return Discard(E::DeletePlayerWithLog(u, child)); },
         [=](U u, C o) { return Discard(E::DeletePlayerWithLog(u, o, child)); }},
        {"GetPlayer", "GetPlayer(p1)", [](U u) { return Discard(E::GetPlayerWithLog(u, "p1")); },
         [](U u, C o) { return Discard(E::GetPlayerWithLog(u, o, "p1")); }},
        {"GetPlayers", "GetPlayers()", [](U u) { return Discard(E::GetPlayersWithLog(u)); },
         [](U u, C o) { return Discard(E::GetPlayersWithLog(u, o)); }},
        {"GetServerTimeStampAsync", "GetServerTimeStampAsync()", [](U u) { return Discard(E::GetServerTimeStampAsyncWithLog(u)); },
         [](U u, C o) { return Discard(E::GetServerTimeStampAsyncWithLog(u, o)); }},
        {"LoadPlayers", "LoadPlayers()", [](U u) { return Discard(E::LoadPlayersWithLog(u)); },
         [](U u, C o) { return Discard(E::LoadPlayersWithLog(u, o)); }},
    };
    for (const auto& c : cases) {
        for (bool ownerForm : {false, true}) {
            SCOPED_TRACE(std::string(c.member) + (ownerForm ? " (owner form)" : " (token form)"));
            auto user = std::make_shared<FakeUser>(watch);
            watch.ClearEvents();
            auto task = ownerForm ? c.ownerForm(user, owner) : c.tokenForm(user);
            EXPECT_EQ(Outcome(task), "ok");
            EXPECT_EQ(user->calls, std::vector<std::string>{c.call});
            EXPECT_EQ(user->handles, std::vector<std::string>{c.member});
            EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0}));
        }
    }
}

TEST_F(IUserExtensionMethodsTest, ResultsPassThroughUnchanged) {
    EXPECT_EQ(E::AddPlayerWithLog(fake, owner, "たろう", 0, 0, 0).GetResult(), "new-たろう");
    EXPECT_EQ(E::GetPlayersWithLog(fake, owner).GetResult(), fake->players) << "the same children, in order";
    EXPECT_EQ(E::GetServerTimeStampAsyncWithLog(fake).GetResult().time_since_epoch(), std::chrono::seconds{1'717'000'000});
}

TEST_F(IUserExtensionMethodsTest, OverlappingCallsOfOneMemberHoldOneHandleEach) {
    fake->hold = true;
    auto first = E::GetPlayersWithLog(fake, owner);
    auto second = E::GetPlayersWithLog(fake, owner);
    EXPECT_EQ(watch.Names(), (std::vector<std::string>{"GetPlayers", "GetPlayers"}));

    ASSERT_EQ(fake->gates.size(), 2u);
    fake->gates[1].TrySetResult();
    EXPECT_EQ(Outcome(first), "pending");
    EXPECT_EQ(second.GetResult().size(), 2u);
    EXPECT_EQ(watch.Names(), std::vector<std::string>{"GetPlayers"}) << "the first call still runs";

    fake->gates[0].TrySetResult();
    EXPECT_EQ(first.GetResult().size(), 2u);
    EXPECT_TRUE(watch.Names().empty());
    EXPECT_EQ(watch.Events(), (std::vector<int>{1, 2, 1, 0}));
}

TEST_F(IUserExtensionMethodsTest, DestroyingTheOwnerMidCallCancelsOnlyTheCaller) {
    fake->hold = true;
    auto task = E::DeletePlayerWithLog(fake, owner, fake->players[1]);
    Platform::DestroyImmediate(ownerNode);
    EXPECT_EQ(Outcome(task), "pending");
    fake->gates[0].TrySetResult();
    EXPECT_EQ(Outcome(task), "canceled");
    EXPECT_EQ(watch.Count(), 0);
}

TEST_F(IUserExtensionMethodsTest, ANullAccountFailsAndReleasesItsHandle) {
    auto task = E::LoadPlayersWithLog(nullptr, owner);
    EXPECT_EQ(Outcome(task), "null");
    EXPECT_EQ(watch.Events(), (std::vector<int>{1, 0}));
}

TEST_F(IUserExtensionMethodsTest, ADestroyedOwnerReachesNothing) {
    Platform::DestroyImmediate(ownerNode);
    auto task = E::AddPlayerWithLog(fake, owner, "はな", 0, 0, 0);
    EXPECT_EQ(Outcome(task), "canceled");
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(watch.Events().empty());
}

// With the real store.
class IUserExtensionMethodsStoreTest : public IUserExtensionMethodsTest {
protected:
    WrapperTest::RealAccount account;
    std::shared_ptr<IUser> user = account.SignedIn();

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& p : UserDataTest::Done(user->LoadPlayers())) names.push_back(p->Preference().Name());
        return names;
    }
};

TEST_F(IUserExtensionMethodsStoreTest, AChildAddedForAVanishedOwnerIsStillAdded) {
    ASSERT_NE(user, nullptr);
    watch.onChange = [this] {
        if (watch.Count() == 1) Platform::DestroyImmediate(ownerNode);
    };
    auto task = E::AddPlayerWithLog(user, owner, "はな", 1, 1, 0);
    watch.onChange = nullptr;
    EXPECT_EQ(Outcome(task), "canceled") << "the new id is dropped";
    EXPECT_EQ(Names(), std::vector<std::string>{"はな"});
    EXPECT_EQ(watch.Count(), 0);
}

TEST_F(IUserExtensionMethodsStoreTest, AddsReadsAndDeletesChildrenThroughTheWrappers) {
    ASSERT_NE(user, nullptr);
    const std::string hana = E::AddPlayerWithLog(user, owner, "はな", 1, 1, 0).GetResult();
    const std::string taro = E::AddPlayerWithLog(user, owner, "たろう", 2, 2, 0).GetResult();
    auto read = E::GetPlayerWithLog(user, owner, taro).GetResult();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Preference().Name(), "たろう");

    auto deleting = E::DeletePlayerWithLog(user, read, Platform::CancellationToken::Canceled());
    EXPECT_EQ(Outcome(deleting), "canceled");
    const auto left = E::LoadPlayersWithLog(user, owner).GetResult();
    ASSERT_EQ(left.size(), 1u) << "a delete whose caller had gone still deletes";
    EXPECT_EQ(left[0]->PlayerId(), hana);
    EXPECT_FALSE(E::DeletePlayerWithLog(user, owner, left[0]).GetResult()) << "the only child stays";
    EXPECT_EQ(watch.Count(), 0);
}

}  // namespace

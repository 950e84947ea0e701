#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/System/ShellTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"

namespace MyProject {
namespace {

using Platform::Task;
using Platform::TaskStatus;
using Wrapper = UserDataManagerWrapper;

constexpr const char* kMail = "parent@example.com";
constexpr const char* kPassword = "correct horse 1";

class UserDataManagerWrapperTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Log::SetEcho(false); }
    void TearDown() override { Platform::Log::SetEcho(true); }

    template <class T>
    Task<T>& Run(Task<T>& task) {
        engine.RunUntil([&] { return task.IsCompleted(); }, 900);
        return task;
    }
    template <class T>
    decltype(auto) Await(Task<T>&& task) {
        Run(task);
        return task.GetResult();
    }
    // Through the facade: started, signed in anonymously, with the account loaded.
    void StartAndSignIn() {
        Await(Wrapper::Initialize(owner, false));
        ASSERT_TRUE(Await(Wrapper::CreateAnonymousUser(owner)));
        ASSERT_NE(Wrapper::GetUser(), nullptr);
    }
    std::shared_ptr<PlayerData> Child(const std::string& id) { return PlayerData::Create(layer.Child(id)); }
    size_t ChildCount() { return layer.Manager().GetUser() ? UserDataTest::Done(layer.Manager().GetUser()->LoadPlayers()).size() : 0; }

    Platform::Engine engine;
    FacadeTest::AccountLayer layer;
    ShellTest::CrashReporterScope crash;
    Platform::Component* owner = Platform::Node::Create("Owner")->AddComponent<FacadeTest::Owner>();
};

TEST_F(UserDataManagerWrapperTest, ASecondEngineHasItsOwnFacadeStateAndManager) {
    StartAndSignIn();
    ASSERT_TRUE(Wrapper::IsReady());
    {
        Platform::Engine second;
        EXPECT_FALSE(Wrapper::IsReady()) << "the facade was not started in this engine";
        EXPECT_NE(&UserDataManager::Get(), &layer.Manager());
        EXPECT_TRUE(Wrapper::UserId().empty()) << "no account is loaded here";
    }
    EXPECT_TRUE(Wrapper::IsReady()) << "the second engine's end left the first one's facade alone";
    EXPECT_EQ(&UserDataManager::Get(), &layer.Manager());
    EXPECT_FALSE(Wrapper::UserId().empty());
}

TEST_F(UserDataManagerWrapperTest, InitializeStartsTheLayerOnceEvenWhileTheFirstCallStillWaits) {
    layer.holdAuth = true;
    FacadeTest::NetworkWatch network;
    auto first = Wrapper::Initialize(owner, false);
    engine.Step();
    ASSERT_FALSE(first.IsCompleted()) << "the account service has not reported yet";
    EXPECT_EQ(ReferenceCounters::Network().Count(), 1);

    auto second = Wrapper::Initialize(owner, false);
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded) << "completes at once while the first waits";
    EXPECT_FALSE(Wrapper::IsReady()) << "its caller goes on before the layer is ready";

    layer.auth->Release();
    Run(first);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(Wrapper::IsReady());
    EXPECT_FALSE(Wrapper::AppId().empty());
    EXPECT_EQ(layer.starts, 1);
    EXPECT_EQ(network.taken, std::vector<std::string>{"Initialize"});
    EXPECT_EQ(ReferenceCounters::Network().Count(), 0);
}

TEST_F(UserDataManagerWrapperTest, AFailedStartUpFailsOnceWithTheErrorTheErrorManagerKnows) {
    layer.available = false;
    auto first = Wrapper::Initialize(owner, false);
    Run(first);
    ASSERT_EQ(first.Status(), TaskStatus::Faulted);
    try {
        first.GetResult();
        FAIL() << "no failure";
    } catch (const Wrapper::InitializeException& e) {
        EXPECT_EQ(ErrorHandlingManager::GetErrorType(std::string("Unhandled task failure: ") + e.what()), ErrorType::INITIALIZE);
    }
    EXPECT_FALSE(Wrapper::IsReady());

    layer.available = true;
    auto again = Wrapper::Initialize(owner, false);
    EXPECT_EQ(again.Status(), TaskStatus::Succeeded) << "no retry and no second failure";
    EXPECT_EQ(layer.starts, 1);
    EXPECT_FALSE(Wrapper::IsReady());
    EXPECT_FALSE(Wrapper::IsLocal());
}

TEST_F(UserDataManagerWrapperTest, InitializeForAGoneOwnerIsCancelledAndStillCountsAsTheOneStart) {
    Platform::DestroyImmediate(owner->GetNode());
    FacadeTest::NetworkWatch network;
    auto gone = Wrapper::Initialize(owner, false);
    EXPECT_EQ(gone.Status(), TaskStatus::Canceled);
    EXPECT_EQ(network.changes, 0) << "the counter is never referenced";

    auto* live = Platform::Node::Create("Live")->AddComponent<FacadeTest::Owner>();
    auto later = Wrapper::Initialize(live, false);
    EXPECT_EQ(later.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(layer.starts, 0) << "the layer was never started";
    EXPECT_FALSE(Wrapper::IsReady());
}

TEST_F(UserDataManagerWrapperTest, AnOwnerDestroyedDuringTheStartUpCancelsTheCallButTheLayerBecomesReady) {
    layer.holdAuth = true;
    auto task = Wrapper::Initialize(owner, false);
    engine.Step();
    Platform::Destroy(owner->GetNode());
    engine.Step();
    layer.auth->Release();
    Run(task);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(Wrapper::IsReady());
    EXPECT_EQ(ReferenceCounters::Network().Count(), 0);
}

TEST_F(UserDataManagerWrapperTest, GetUserGivesANewViewEachTimeAndTheCrashReporterHearsOnlyChangedIds) {
    Await(Wrapper::Initialize(owner, false));
    EXPECT_EQ(Wrapper::GetUser(), nullptr);
    EXPECT_EQ(Wrapper::GetUser(), nullptr);
    EXPECT_EQ(crash->userIds, std::vector<std::string>{""}) << "nobody signed in: \"\" once";
    EXPECT_EQ(Wrapper::UserId(), "");

    ASSERT_TRUE(Await(Wrapper::CreateAnonymousUser(owner)));
    EXPECT_EQ(Wrapper::UserId(), "") << "not loaded until GetUser";
    EXPECT_FALSE(Wrapper::GetUserId().empty()) << "the account service knows it already";
    auto a = Wrapper::GetUser();
    auto b = Wrapper::GetUser();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->UserId(), Wrapper::UserId());
    EXPECT_EQ(Wrapper::UserId(), Wrapper::GetUserId());
    EXPECT_EQ(crash->userIds, (std::vector<std::string>{"", a->UserId()}));

    ASSERT_TRUE(Wrapper::LogOut());
    EXPECT_EQ(Wrapper::GetUser(), nullptr);
    EXPECT_EQ(crash->userIds, (std::vector<std::string>{"", a->UserId(), ""}));
    EXPECT_EQ(Wrapper::UserId(), "");
    EXPECT_EQ(Wrapper::GetUserId(), "");
}

TEST_F(UserDataManagerWrapperTest, SelectingAChildStartsItsClockOnlyWhileAnAccountIsLoaded) {
    StartAndSignIn();
    const std::string id = layer.AddChild("はな", 20);
    auto player = layer.Child(id);
    auto child = PlayerData::Create(player);
    ASSERT_TRUE(Wrapper::LogOut());
    Wrapper::SelectCurrentPlayer(child, false);
    EXPECT_EQ(layer.Manager().CurrentPlayerId(), std::nullopt);
    EXPECT_EQ(player->ReadOnlyPlayTime().State(), PlayTimeState::IDLE);

    StartAndSignIn();
    const std::string other = layer.AddChild("たろう", 20);
    auto otherChild = Child(other);
    Wrapper::SelectCurrentPlayer(otherChild, false);
    EXPECT_EQ(layer.Manager().CurrentPlayerId(), other);
    EXPECT_EQ(layer.StateOf(other), PlayTimeState::STARTING);
}

TEST_F(UserDataManagerWrapperTest, ADeletedAccountIsForgottenWithItsCurrentChildAndARefusedOneIsNot) {
    StartAndSignIn();
    const std::string id = layer.AddChild("はな", 20);
    Wrapper::SelectCurrentPlayer(Child(id), false);
    const std::string userId = Wrapper::UserId();
    EXPECT_FALSE(Await(Wrapper::DeleteAccount(owner, "not the word")));
    EXPECT_EQ(Wrapper::UserId(), userId);
    EXPECT_EQ(layer.Manager().CurrentPlayerId(), id);

    ASSERT_TRUE(Await(Wrapper::DeleteAccount(owner, "sakujo")));
    EXPECT_EQ(layer.Manager().CurrentPlayerId(), std::nullopt);
    EXPECT_EQ(Wrapper::UserId(), "") << "no loaded account outlives its deletion";
    EXPECT_EQ(Wrapper::GetUser(), nullptr);
    EXPECT_EQ(Await(Wrapper::GetCurrentPlayer(owner, true)), nullptr);
}

TEST_F(UserDataManagerWrapperTest, UnselectingStopsOnlyTheGivenChildAndNeedsAnAccount) {
    StartAndSignIn();
    const std::string id = layer.AddChild("はな", 20);
    struct Case {
        const char* name;
        bool withUser;
        bool withChild;
        bool cleared;
        PlayTimeState state;
    };
    for (const Case& c : {Case{"no account", false, true, false, PlayTimeState::STARTING},
                          Case{"no child", true, false, true, PlayTimeState::STARTING},
                          Case{"both", true, true, true, PlayTimeState::ENDING}}) {
        SCOPED_TRACE(c.name);
        auto child = Child(id);
        Wrapper::SelectCurrentPlayer(child, false);
        ASSERT_EQ(layer.StateOf(id), PlayTimeState::STARTING);
        Wrapper::UnselectCurrentPlayer(c.withUser ? Wrapper::GetUser() : nullptr, c.withChild ? child : nullptr);
        EXPECT_EQ(layer.Manager().CurrentPlayerId().has_value(), !c.cleared);
        EXPECT_EQ(layer.StateOf(id), c.state);
        child->EndPlay();
    }
}

TEST_F(UserDataManagerWrapperTest, AForcedCurrentChildIsTheFirstButIsNeitherSelectedNorStarted) {
    StartAndSignIn();
    EXPECT_THROW(Await(Wrapper::GetCurrentPlayer(owner, true)), Platform::InvalidOperationException) << "no child to take";
    const std::string first = layer.AddChild("はな", 20);
    layer.AddChild("たろう", 20);

    EXPECT_EQ(Await(Wrapper::GetCurrentPlayer(owner, false)), nullptr);
    auto forced = Await(Wrapper::GetCurrentPlayer(owner, true));
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->PlayerId(), first);
    EXPECT_EQ(forced, Await(Wrapper::GetFirstPlayer(owner))) << "one view per child";
    EXPECT_EQ(Await(Wrapper::GetCurrentPlayer(true)), forced) << "the token form";
    EXPECT_EQ(Await(Wrapper::GetCurrentPlayer(owner, false)), nullptr) << "still nothing selected";
    EXPECT_EQ(layer.StateOf(first), PlayTimeState::IDLE);
}

TEST_F(UserDataManagerWrapperTest, TheCurrentChildCallsAreCountedUnderTheirStorageNames) {
    StartAndSignIn();
    const std::string id = layer.AddChild("はな", 20);
    ASSERT_TRUE(layer.Manager().SelectCurrentPlayer(id));
    FacadeTest::NetworkWatch network;
    EXPECT_EQ(Await(Wrapper::GetCurrentPlayer(owner))->PlayerId(), id);
    Await(Wrapper::GetFirstPlayer(owner));
    Await(Wrapper::EnterBackground(owner));
    Await(Wrapper::BackToForeground(owner, false));
    EXPECT_EQ(network.taken, (std::vector<std::string>{"GetCurrentPlayer", "GetPlayers", "GetPlayers", "GetCurrentPlayer"}));
    EXPECT_EQ(ReferenceCounters::Network().Count(), 0);
}

TEST_F(UserDataManagerWrapperTest, GetFirstPlayerFailsWithoutAnAccountOrAChild) {
    Await(Wrapper::Initialize(owner, false));
    EXPECT_THROW(Await(Wrapper::GetFirstPlayer(owner)), Platform::Exception) << "no account";
    ASSERT_TRUE(Await(Wrapper::CreateAnonymousUser(owner)));
    EXPECT_THROW(Await(Wrapper::GetFirstPlayer(owner)), Platform::InvalidOperationException) << "no child";
}

TEST_F(UserDataManagerWrapperTest, BackgroundStopsEveryChildAndForegroundRestartsOnlyTheCurrentOne) {
    Await(Wrapper::Initialize(owner, false));
    Await(Wrapper::EnterBackground(owner));  // no account: nothing to stop, nothing fails
    ASSERT_TRUE(Await(Wrapper::CreateAnonymousUser(owner)));
    Wrapper::GetUser();
    const std::string a = layer.AddChild("はな", 20), b = layer.AddChild("たろう", 20), c = layer.AddChild("じろう", 20);

    Await(Wrapper::BackToForeground(owner, false));
    EXPECT_EQ(layer.StateOf(a), PlayTimeState::IDLE) << "no selected child: nobody is forced";

    Wrapper::SelectCurrentPlayer(Child(a), false);
    Child(b)->StartPlay(false);
    Child(c)->StartPlay(false);
    Await(Wrapper::EnterBackground(owner));
    for (const std::string& id : {a, b, c}) EXPECT_EQ(layer.StateOf(id), PlayTimeState::ENDING) << id;

    Await(Wrapper::BackToForeground(owner, false));
    EXPECT_EQ(layer.StateOf(a), PlayTimeState::STARTING);
    EXPECT_EQ(layer.StateOf(b), PlayTimeState::ENDING);
    EXPECT_EQ(layer.StateOf(c), PlayTimeState::ENDING);
}

TEST_F(UserDataManagerWrapperTest, EveryOwnerMemberEndsCancelledForAGoneOwnerWithoutReachingTheLayer) {
    StartAndSignIn();
    const std::string id = layer.AddChild("はな", 20);
    Wrapper::SelectCurrentPlayer(Child(id), false);
    Platform::DestroyImmediate(owner->GetNode());
    struct Case {
        const char* name;
        std::function<Task<void>()> call;
    };
    auto drop = [](auto task) -> Task<void> { co_await std::move(task); };
    const std::vector<Case> cases = {
        {"CreateAnonymousUser", [&] { return drop(Wrapper::CreateAnonymousUser(owner)); }},
        {"GetCurrentPlayer", [&] { return drop(Wrapper::GetCurrentPlayer(owner, true)); }},
        {"GetFirstPlayer", [&] { return drop(Wrapper::GetFirstPlayer(owner)); }},
        {"EnterBackground", [&] { return Wrapper::EnterBackground(owner); }},
        {"BackToForeground", [&] { return Wrapper::BackToForeground(owner, false); }},
        {"ReloadStatus", [&] { return Wrapper::ReloadStatus(owner); }},
        {"RegisterMailAndPassword", [&] { return drop(Wrapper::RegisterMailAndPassword(owner, kMail, kPassword)); }},
        {"SendMailVerification", [&] { return drop(Wrapper::SendMailVerification(owner)); }},
        {"ChangeMail", [&] { return drop(Wrapper::ChangeMail(owner, kPassword, kMail)); }},
        {"ChangePassword", [&] { return drop(Wrapper::ChangePassword(owner, kPassword, "another pass 2")); }},
        {"ResetPassword", [&] { return drop(Wrapper::ResetPassword(owner, kMail)); }},
        {"DeleteAccount", [&] { return drop(Wrapper::DeleteAccount(owner, "sakujo")); }},
        {"SignInWithMailAndPassword", [&] { return drop(Wrapper::SignInWithMailAndPassword(owner, kMail, kPassword)); }},
        {"AddDummyPlayersAsync", [&] { return drop(Wrapper::AddDummyPlayersAsync(owner, 1, false, false)); }},
        {"AddDummyPlayersMaxAsync", [&] { return drop(Wrapper::AddDummyPlayersMaxAsync(owner, false, false)); }},
    };
    FacadeTest::NetworkWatch network;
    // No frame runs in between: the destroyed owner stays readable until the frame ends.
    for (const Case& c : cases) EXPECT_EQ(c.call().Status(), TaskStatus::Canceled) << c.name;
    EXPECT_EQ(network.changes, 0);
    EXPECT_EQ(layer.StateOf(id), PlayTimeState::STARTING) << "no clock was stopped";
    EXPECT_FALSE(Wrapper::IsRegisteredMail());
    EXPECT_EQ(ChildCount(), 1u);
    EXPECT_NE(Wrapper::GetUser(), nullptr) << "the account is still there";
}

TEST_F(UserDataManagerWrapperTest, DummyChildrenAreAddedOnlyWhenThereIsRoomForAllOfThem) {
    StartAndSignIn();
    EXPECT_FALSE(Await(Wrapper::AddDummyPlayersAsync(owner, 0, false, false)));
    for (int i = 0; i < 4; ++i) layer.AddChild("こ" + std::to_string(i));
    EXPECT_FALSE(Await(Wrapper::AddDummyPlayersAsync(owner, 2, false, false)));
    EXPECT_EQ(ChildCount(), 4u) << "none added when not all fit";
    EXPECT_TRUE(Await(Wrapper::AddDummyPlayersMaxAsync(owner, false, false)));
    EXPECT_EQ(ChildCount(), 5u);
    EXPECT_FALSE(Await(Wrapper::AddDummyPlayersMaxAsync(owner, false, false))) << "the account is full";
    EXPECT_FALSE(Await(Wrapper::AddDummyPlayersAsync(owner, 1, false, false)));
    EXPECT_EQ(ChildCount(), 5u);
}

TEST_F(UserDataManagerWrapperTest, MailMembersPassTheLayersResultsThroughAndAreCounted) {
    StartAndSignIn();
    EXPECT_FALSE(Wrapper::IsRegisteredMail());
    EXPECT_EQ(Wrapper::GetUserMailAddress(), "");
    FacadeTest::NetworkWatch network;
    ASSERT_TRUE(Await(Wrapper::RegisterMailAndPassword(owner, kMail, kPassword)));
    EXPECT_TRUE(Wrapper::IsRegisteredMail());
    EXPECT_EQ(Wrapper::GetUserMailAddress(), kMail);
    EXPECT_FALSE(Wrapper::IsMailVerified());
    EXPECT_TRUE(Await(Wrapper::SendMailVerification(owner)));
    Await(Wrapper::ReloadStatus(owner));
    EXPECT_FALSE(Await(Wrapper::ChangePassword(owner, "wrong password 9", "another pass 2")));
    EXPECT_EQ(Await(Wrapper::ResetPassword(owner, "nobody@example.com")), ResetPasswordResultType::FAILURE_NO_USER_RECORD);

    const std::string userId = Wrapper::UserId();
    ASSERT_TRUE(Wrapper::LogOut());
    EXPECT_FALSE(Await(Wrapper::SignInWithMailAndPassword(owner, kMail, "wrong password 9")));
    EXPECT_TRUE(Await(Wrapper::SignInWithMailAndPassword(owner, kMail, kPassword)));
    EXPECT_EQ(Wrapper::GetUser()->UserId(), userId);
    EXPECT_EQ(network.taken, (std::vector<std::string>{"RegisterMailAndPassword", "SendMailVerification", "ReloadStatus", "ChangePassword",
                                                       "ResetPassword", "SignInWithMailAndPassword", "SignInWithMailAndPassword"}));
    EXPECT_EQ(ReferenceCounters::Network().Count(), 0);
}

}  // namespace
}  // namespace MyProject

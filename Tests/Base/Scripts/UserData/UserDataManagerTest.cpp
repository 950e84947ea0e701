/*
 * Drives `UserDataManager` through whole runs of the app: start-up, sign-in, choosing the current
 * child, and quitting and starting again. Each `AppRun` owns its services, stores and facade, and
 * shares nothing with the next run but the data folder, the play time preferences and the server
 * clock, which the fixture owns. The restart test replaces the run and checks that what was saved
 * can be read back. A run can also be made to fail at start-up by clearing `available`.
 */
#include <gtest/gtest.h>

#include "Base/Scripts/UserData/Cloud/CloudManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayer.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IPlayerState.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Base/Scripts/UserData/Interface/WorkPlayCountCreator.h"
#include "Base/Scripts/UserData/UserDataManager.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Analytics.h"

using namespace MyProject;
using UserDataTest::Done;

namespace {

constexpr const char* kMail = "parent@example.com";
constexpr const char* kPassword = "correct horse 1";

// One run of the app over a data folder: its own services, stores and facade.
struct AppRun {
    // A reference, as the folder must outlive the run: it is what a later run reads.
    UserDataTest::TempFolder& folder;
    // Declared before `cloud`, whose initialiser uses it. The same goes for `store`, and `manager`
    // needs both, so the order of these members matters.
    std::shared_ptr<MyProject::PlayTimeContext> playTime;
    std::function<Platform::Cloud::Timestamp()> serverClock;
    // Read when the services are asked for and not when the run is built, so a test can still
    // clear it before `Initialize`.
    bool available = true;
    CloudStoreManager store;
    // The lambda keeps `this`, so an `AppRun` must not move after construction; `NewRun` builds it
    // in place on the heap.
    CloudManager cloud{[this] { return Services(); }, store, playTime};
    UserDataManager manager{cloud, store};

    AppRun(UserDataTest::TempFolder& folder, std::shared_ptr<MyProject::PlayTimeContext> playTime, std::function<Platform::Cloud::Timestamp()> clock)
        : folder(folder), playTime(std::move(playTime)), serverClock(std::move(clock)) {
        cloud.SetAnonymousDeletionWord("sakujo");
    }

    // Each call opens new service objects over the same folder. What they have in common therefore
    // has to come from the files.
    CloudServices Services() {
        if (!available) throw Platform::Cloud::CloudException(Platform::Cloud::ErrorKind::Internal, "unavailable");
        CloudServices s;
        s.auth = std::make_shared<Platform::Cloud::LocalAuthService>(UserDataTest::FastAuthSettings(folder.Path()));
        Platform::Cloud::LocalDocumentStore::Settings documents;
        documents.dataFolder = folder.Path();
        documents.clock = serverClock;
        s.documents = Platform::Cloud::LocalDocumentStore::Open(documents);
        return s;
    }
};

class UserDataManagerTest : public ::testing::Test {
protected:
    Platform::Engine engine;  // the account layer's keys and registries are the engine's
    UserDataTest::TempFolder folder;
    UserDataTest::PlayTimeStore playTime;
    // Kept in the fixture and not in the run, so server times go on rising after a restart and
    // children added later still sort later.
    int64_t serverSecond = 1'700'000'000;
    // Declared last because its initialiser and its clock use the members above; it is also
    // destroyed first, while they still exist.
    std::unique_ptr<AppRun> run = NewRun(playTime.context);

    std::unique_ptr<AppRun> NewRun(std::shared_ptr<MyProject::PlayTimeContext> context) {
        // Each commit a second later, so children have distinct creation times.
        return std::make_unique<AppRun>(folder, std::move(context), [this] { return Platform::Cloud::Timestamp{serverSecond++, 0}; });
    }
    void SetUp() override { Platform::Log::SetEcho(false); }
    void TearDown() override { Platform::Log::SetEcho(true); }

    // Looks the manager up each time, since the restart test replaces `run` and a kept reference
    // would dangle.
    UserDataManager& Manager() { return run->manager; }
    static std::vector<std::string> Names(const IUser::PlayerList& players) {
        std::vector<std::string> names;
        for (const auto& p : players) names.push_back(p->Preference().Name());
        return names;
    }
};

// Ready and signed in are separate steps: `Initialize` makes the layer usable, but there is no
// account until one is created or signed in. Calls that need the services throw before
// `Initialize`, while the plain getters give empty values.
TEST_F(UserDataManagerTest, BeforeASignInThereIsNoAccountAndNoCurrentChild) {
    EXPECT_FALSE(Manager().IsReady());
    EXPECT_EQ(Manager().GetUserId(), "");
    EXPECT_THROW(Done(Manager().CreateAnonymousUser()), Platform::InvalidOperationException) << "not initialised";
    ASSERT_TRUE(Done(Manager().Initialize(UserDataManager::IsLocal)));
    EXPECT_TRUE(Manager().IsReady());
    EXPECT_EQ(Manager().GetUser(), nullptr);
    EXPECT_EQ(Manager().UserId(), "");
    EXPECT_FALSE(Manager().SelectCurrentPlayer("x")) << "no account loaded";
    // Without an account even the forced form gives null; with an account that has no children it
    // throws.
    EXPECT_EQ(Done(Manager().GetCurrentPlayer(true)), nullptr);
}

TEST_F(UserDataManagerTest, AFailedStartUpLeavesTheLayerUnusableButASecondCallSaysTrue) {
    run->available = false;
    EXPECT_FALSE(Done(Manager().Initialize(false)));
    // True here does not say that start-up worked. `IsReady` does, and it stays false after the
    // failure.
    EXPECT_TRUE(Done(Manager().Initialize(false)));
    EXPECT_FALSE(Manager().IsReady());
    EXPECT_EQ(Manager().AppId(), "");
}

TEST_F(UserDataManagerTest, TheCurrentChildFallsBackToTheOldestOnlyWhenForced) {
    ASSERT_TRUE(Done(Manager().Initialize(false)));
    ASSERT_TRUE(Done(Manager().CreateAnonymousUser()));
    auto user = Manager().GetUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(Manager().UserId(), Manager().GetUserId());
    // Forcing promises a child, so an account with none is an error and not a null.
    EXPECT_THROW(Done(Manager().GetCurrentPlayer(true)), Platform::InvalidOperationException) << "no child to take";

    // The server clock moves on a second per reading, so the first child has the earlier creation
    // time and is the one the fallback takes.
    const std::string first = Done(user->AddPlayer("はな", 0, 0, 0));
    const std::string second = Done(user->AddPlayer("たろう", 0, 0, 0));
    // Adding children selects none of them; without forcing there is still no current child.
    EXPECT_EQ(Done(Manager().GetCurrentPlayer(false)), nullptr);
    EXPECT_EQ(Done(Manager().GetCurrentPlayer(true))->PlayerId(), first);
    ASSERT_TRUE(Manager().SelectCurrentPlayer(second));
    EXPECT_EQ(Done(Manager().GetCurrentPlayer(false))->PlayerId(), second);

    ASSERT_TRUE(Done(user->DeletePlayer(Done(user->GetPlayer(second)))));
    // The selected id no longer matches a child. The unforced call gives null, and the forced one
    // falls back to the oldest without recording it as the new choice.
    EXPECT_EQ(Done(Manager().GetCurrentPlayer(false)), nullptr);
    EXPECT_EQ(Done(Manager().GetCurrentPlayer(true))->PlayerId(), first);
    EXPECT_EQ(Manager().CurrentPlayerId(), second) << "the stale id stays recorded";
}

TEST_F(UserDataManagerTest, SignInAndLogOutForgetTheLoadedAccount) {
    ASSERT_TRUE(Done(Manager().Initialize(false)));
    ASSERT_TRUE(Done(Manager().CreateAnonymousUser()));
    ASSERT_TRUE(Done(Manager().RegisterMailAndPassword(kMail, kPassword)));
    // `GetUserId` is the account signed in with the service, while `UserId` is the account loaded
    // into the layer. The two differ between a sign-in and the next `GetUser`.
    const std::string mailAccount = Manager().GetUserId();
    EXPECT_TRUE(Manager().IsRegisteredMail());
    EXPECT_EQ(Manager().GetUserMailAddress(), kMail);

    ASSERT_TRUE(Manager().LogOut());
    EXPECT_FALSE(Manager().LogOut()) << "nobody signed in";
    ASSERT_TRUE(Done(Manager().CreateAnonymousUser()));
    auto anonymous = Manager().GetUser();
    // Chooses a current child, so that the sign-in below has one to forget.
    Manager().SelectCurrentPlayer("p");

    EXPECT_FALSE(Done(Manager().SignInWithMailAndPassword(kMail, "wrong password")));
    // Compares pointers: after a refusal it must be the same object and not a reloaded one.
    EXPECT_EQ(Manager().GetUser(), anonymous) << "a refused sign-in keeps the account";
    ASSERT_TRUE(Done(Manager().SignInWithMailAndPassword(kMail, kPassword)));
    EXPECT_EQ(Manager().UserId(), "") << "not loaded until the next GetUser";
    EXPECT_EQ(Manager().GetUserId(), mailAccount);
    EXPECT_FALSE(Manager().CurrentPlayerId().has_value());
    // `GetUser` does the loading, and gives the account signed in by mail, not the anonymous one
    // before it.
    EXPECT_EQ(Manager().GetUser()->UserId(), mailAccount);
}

// Fills an account with children, records, logs, daily counts and play time, ends the run, and
// reads it all back through a new one.
TEST_F(UserDataManagerTest, ChildrenAndTheirHistoryPersistAcrossARestart) {
    ASSERT_TRUE(Done(Manager().Initialize(false)));
    ASSERT_TRUE(Done(Manager().CreateAnonymousUser()));
    const std::string account = Manager().GetUserId();
    auto user = Manager().GetUser();
    const std::string a = Done(user->AddPlayer("はな", 1, 1, 0));
    const std::string b = Done(user->AddPlayer("たろう", 2, 2, 0));
    const std::string c = Done(user->AddPlayer("じろう", 3, 3, 0));
    EXPECT_EQ(Names(Done(user->GetPlayers())), (std::vector<std::string>{"はな", "たろう", "じろう"}));

    auto hana = Done(user->GetPlayer(a));
    hana->Preference().Name("はなこ");
    hana->Preference().TimeLimitOnce(20);
    ASSERT_TRUE(Done(hana->SavePreference()));
    hana->State().LatestSelectionWorkId("w1");
    ASSERT_TRUE(Done(hana->SaveState()));
    // Removes the middle child, so the list after the restart shows both that the delete was kept
    // and that the order of the others still holds.
    ASSERT_TRUE(Done(user->DeletePlayer(Done(user->GetPlayer(b)))));

    auto record = Done(hana->LoadSelectionWorkRecord("w1"));
    std::string firstLog;
    // Missions run 1 to 10 and start over, so both the first play (i = 0) and the last (i = 100)
    // are mission 1. All ten missions get completed, which gives the progress of 10 checked later.
    for (int i = 0; i < 101; ++i) Done(hana->AddSelectionWorkPlayLog("w1", i % 10 + 1, WorkResult::AllCorrect, record));
    Done(hana->AddThemeWorkPlayLog("t1", 3, "w1", 1, WorkResult::AllCorrect, nullptr));
    Done(hana->UpdateWorkPlayCount("2024-05-01", WorkPlayCountCreator::Create()));
    // A new count starts at 0 and each update adds one to the object passed in. Saving the same
    // object twice gives 2, while the fresh one for the day before gives 1.
    auto today = WorkPlayCountCreator::Create();
    Done(hana->UpdateWorkPlayCount("2024-05-02", today));
    Done(hana->UpdateWorkPlayCount("2024-05-02", today));
    hana->StartPlay(false);
    playTime.Advance(std::chrono::minutes(6));
    hana->EndPlay();

    // The app quits; a new run opens the same folder.
    run.reset();
    playTime.Advance(std::chrono::minutes(1));
    // The play time context is renewed along with the app, so the clock state too has to come from
    // storage.
    run = NewRun(playTime.NewRun());
    ASSERT_TRUE(Done(Manager().Initialize(false)));
    EXPECT_EQ(Manager().GetUserId(), account) << "the service kept the account signed in";
    auto again = Manager().GetUser();
    const auto players = Done(again->LoadPlayers());
    EXPECT_EQ(Names(players), (std::vector<std::string>{"はなこ", "じろう"})) << "creation order, the deleted child gone";
    EXPECT_EQ(players[1]->PlayerId(), c);
    auto reloaded = players[0];
    EXPECT_EQ(reloaded->Preference().TimeLimitOnce(), 20);
    EXPECT_EQ(reloaded->State().LatestSelectionWorkId(), "w1");
    EXPECT_EQ(reloaded->GetSelectionWorkProgress("w1"), 10);
    EXPECT_EQ(reloaded->GetThemeWorkProgress("t1"), 3);

    // Logs come newest first and stop at 100. Of 101 plays the one with i = 0 is dropped, so the
    // last entry is i = 1, mission 2, and the first is i = 100, mission 1.
    const auto logs = Done(reloaded->LoadSelectionWorkPlayLog());
    ASSERT_EQ(logs.size(), 100u) << "the newest hundred of 101";
    // Equal dates are allowed, since the order of logs made at the same moment is not what is
    // checked here.
    for (size_t i = 1; i < logs.size(); ++i) EXPECT_GE(logs[i - 1]->Date(), logs[i]->Date()) << i;
    EXPECT_EQ(logs.front()->MissionNumber(), 1) << "the last play was mission 1";
    EXPECT_EQ(logs.back()->MissionNumber(), 2) << "the very first play, of mission 1, fell off";
    auto theme = Done(reloaded->LoadThemeWorkRecord("t1"));
    EXPECT_TRUE(theme->Completes()[0]);
    EXPECT_EQ(Done(reloaded->LoadThemeWorkPlayLog()).size(), 1u);

    const auto counts = Done(reloaded->LoadWorkPlayCounts());
    EXPECT_EQ(counts.at("2024-05-01")->Count(), 1);
    EXPECT_EQ(counts.at("2024-05-02")->Count(), 2);
    EXPECT_EQ(Done(reloaded->LoadWorkPlayCount("2024-05-02"))->Count(), 2);

    // The one minute since `EndPlay` is shorter than the 6 minutes played, so the break has not
    // yet cleared the clock.
    EXPECT_EQ(reloaded->ReadOnlyPlayTime().State(), PlayTimeState::ENDING);
    EXPECT_NEAR(reloaded->ReadOnlyPlayTime().GetPlayTimeSeconds(20 * 60), 6 * 60, 1e-3);
    // The limit comes from the child's saved preference of 20 minutes, so 20 - 6 = 14 are left;
    // with the default of 15 it would be 9.
    EXPECT_NEAR(reloaded->ReadOnlyPlayTime().GetLeftPlayTimeSeconds(reloaded->Preference()), 14 * 60, 1e-3);
}

}  // namespace

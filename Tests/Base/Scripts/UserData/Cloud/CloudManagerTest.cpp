/*
 * Exercises CloudManager's start-up, account, mail, password and deletion calls against local
 * services over a temporary folder, and checks return values, signals, log lines and stored files.
 * The fixture gives the manager its services through a callback, so a test can put a silent
 * account service in front, make the services throw, or make commits fail. A started manager fills
 * the shared store, through which tests create children and then watch what a deletion leaves. The
 * tests at the end do without the fixture and open the services directly on a folder whose files
 * they have overwritten, cut or blocked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Tests/Base/Scripts/System/ShellTestSupport.h"
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Base/Scripts/UserData/Cloud/CloudManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/IUser.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/IPushMessaging.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Cloud/LocalRemoteConfig.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Device/Analytics.h"
#include "Platform/Device/CrashReporter.h"

using namespace MyProject;
using Platform::Cloud::AuthUser;
using UserDataTest::Done;
namespace fs = std::filesystem;

namespace {

constexpr const char* kMail = "parent@example.com";
constexpr const char* kPassword = "correct horse 1";

// Holds back the account service's state reports until the test lets them through.
class SilentAuth final : public Platform::Cloud::IAuthService {
public:
    // Wraps the real service: calls are forwarded, so accounts change as usual, but listeners are
    // kept here and the inner service never learns of them.
    explicit SilentAuth(std::shared_ptr<Platform::Cloud::IAuthService> inner) : inner(std::move(inner)) {}
    std::shared_ptr<Platform::Cloud::IAuthService> inner;
    // Holds the latest listener alone, so Report() needs Initialize to have registered one first.
    StateListener listener;
    // Counts registrations, which lets a test show that a repeated Initialize adds no second
    // listener.
    int listeners = 0;
    // Passes on whatever the inner service holds at that moment. With nobody signed in that is an
    // empty optional, and it still counts as a report: the ready-wait test becomes ready on one.
    void Report() { listener(inner->CurrentUser()); }

    std::string AppId() const override { return inner->AppId(); }
    std::optional<AuthUser> CurrentUser() const override { return inner->CurrentUser(); }
    uint64_t AddStateListener(StateListener l) override {
        ++listeners;
        listener = std::move(l);
        return 1;
    }
    void RemoveStateListener(uint64_t) override {}
    Platform::Task<AuthUser> SignInAnonymouslyAsync() override { return inner->SignInAnonymouslyAsync(); }
    Platform::Task<AuthUser> SignInWithEmailAndPasswordAsync(std::string e, std::string p) override { return inner->SignInWithEmailAndPasswordAsync(e, p); }
    void SignOut() override { inner->SignOut(); }
    Platform::Task<AuthUser> LinkEmailAndPasswordAsync(std::string e, std::string p) override { return inner->LinkEmailAndPasswordAsync(e, p); }
    Platform::Task<void> ReauthenticateAsync(std::string p) override { return inner->ReauthenticateAsync(p); }
    Platform::Task<void> UpdateEmailAsync(std::string e) override { return inner->UpdateEmailAsync(e); }
    Platform::Task<void> UpdatePasswordAsync(std::string p) override { return inner->UpdatePasswordAsync(p); }
    Platform::Task<void> UpdateDisplayNameAsync(std::string n) override { return inner->UpdateDisplayNameAsync(n); }
    Platform::Task<void> SendEmailVerificationAsync() override { return inner->SendEmailVerificationAsync(); }
    Platform::Task<void> ApplyEmailVerificationAsync(std::string t) override { return inner->ApplyEmailVerificationAsync(t); }
    Platform::Task<void> SendPasswordResetEmailAsync(std::string e) override { return inner->SendPasswordResetEmailAsync(e); }
    Platform::Task<void> ConfirmPasswordResetAsync(std::string t, std::string p) override { return inner->ConfirmPasswordResetAsync(t, p); }
    Platform::Task<AuthUser> ReloadAsync() override { return inner->ReloadAsync(); }
    Platform::Task<void> DeleteUserAsync() override { return inner->DeleteUserAsync(); }
    void SetNetworkEnabled(bool enabled) override { inner->SetNetworkEnabled(enabled); }
};

class CapturingAnalytics final : public Platform::IAnalytics {
public:
    using IAnalytics::LogEvent;
    // Keeps events in call order for the tests to read. The using declaration above keeps the base
    // class's other LogEvent overloads visible, which this override would otherwise hide.
    void LogEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<std::pair<std::string, std::vector<Platform::AnalyticsParameter>>> events;
};

class CloudManagerTest : public ::testing::Test {
protected:
    Platform::Engine engine;  // the account layer's keys and registries are the engine's
    UserDataTest::TempFolder folder;
    UserDataTest::PlayTimeStore playTime;
    // Built from folder.Path(), so it has to be declared after folder: members are initialised in
    // declaration order.
    std::shared_ptr<Platform::Cloud::LocalAuthService> auth = OpenAuth();
    // Stays null unless a test sets it, which has to happen before Initialize because Services()
    // chooses the account service when it is called.
    std::shared_ptr<SilentAuth> silent;
    bool servicesAvailable = true;
    // Filled by Services(), so it is null until the manager has started. It points at the same
    // store the manager uses, which is how a test makes that manager's commits fail.
    std::shared_ptr<UserDataTest::FlakyStore> documents;
    CloudStoreManager store;
    // The callback reads the fixture's members when it runs, not here. That is why silent and
    // servicesAvailable can be set in the test body, and why push may be declared further down.
    // The store and the play-time context are passed in directly and so must come before this
    // member.
    CloudManager cloud{[this] { return Services(); }, store, playTime.context};
    std::shared_ptr<CapturingAnalytics> analytics = std::make_shared<CapturingAnalytics>();
    std::shared_ptr<Platform::Cloud::LocalPushMessaging> push = std::make_shared<Platform::Cloud::LocalPushMessaging>();
    // Collection off until the start-up switches it on.
    std::shared_ptr<Platform::JsonLinesCrashReporter> reporter = [] {
        auto r = std::make_shared<Platform::JsonLinesCrashReporter>(Platform::JsonLinesFile::Nowhere());
        r->SetCollectionEnabled(false);
        return r;
    }();
    std::vector<std::string> signals;
    std::shared_ptr<Sorvel::IDisposable> subscription;
    std::vector<std::string> logLines;
    uint64_t logSubscription = 0;

    void SetUp() override {
        Platform::Log::SetEcho(false);
        // Keeps the message text alone; a test later searches these lines for passwords, addresses
        // and account ids.
        logSubscription = Platform::Log::Subscribe([this](const std::string& m, const std::string&, Platform::LogType) { logLines.push_back(m); });
        Platform::Analytics::Set(analytics);
        Platform::CrashReporter::Set(reporter);
        subscription = Sorvel::MessageBroker::Add<ErrorSignal>([this](const ErrorSignal& s) { signals.push_back(s.Message()); });
        // An anonymous account has no password to confirm a deletion with, so this word takes its
        // place in DeleteAccount.
        cloud.SetAnonymousDeletionWord("sakujo");
    }
    // Both subscriptions capture this fixture, while the broker and the log outlive it. Left in
    // place, a message from a later test would write into destroyed vectors.
    void TearDown() override {
        subscription->Dispose();
        Platform::Log::Unsubscribe(logSubscription);
        Platform::Log::SetEcho(true);
    }

    std::shared_ptr<Platform::Cloud::LocalAuthService> OpenAuth() {
        return std::make_shared<Platform::Cloud::LocalAuthService>(UserDataTest::FastAuthSettings(folder.Path()));
    }
    CloudServices Services() {
        // Plays a database that cannot be opened. Initialize is expected to turn the exception
        // into false rather than let it through.
        if (!servicesAvailable) throw Platform::Cloud::CloudException(Platform::Cloud::ErrorKind::DatabaseDamaged, "damaged");
        CloudServices s;
        // The cast gives both branches a common type; shared pointers to the two concrete services
        // do not convert to each other.
        s.auth = silent ? std::static_pointer_cast<Platform::Cloud::IAuthService>(silent) : auth;
        // Each call opens a new store over the same folder and replaces documents, so the member
        // refers to the store of the latest start.
        documents = std::make_shared<UserDataTest::FlakyStore>(UserDataTest::LocalStore::Open(folder.Path()));
        s.documents = documents;
        Platform::Cloud::LocalRemoteConfig::Settings config;
        config.dataFolder = folder.Path();
        s.remoteConfig = std::make_shared<Platform::Cloud::LocalRemoteConfig>(config);
        s.push = push;
        return s;
    }
    // A failed ASSERT leaves just this helper, not the test that called it, so the test body goes
    // on after a failed start.
    void Start() { ASSERT_TRUE(Done(cloud.Initialize())); }
    // Reaches a mail account the way the app does, by linking a mail to an anonymous account. This
    // leaves one verification mail in the outbox, so tests that count mails begin at one.
    void StartWithMailAccount() {
        Start();
        ASSERT_TRUE(Done(cloud.CreateAnonymousUser()));
        ASSERT_TRUE(Done(cloud.RegisterMailAndPassword(kMail, kPassword)));
    }
    // Returns the outbox files whose name contains kind, sorted by name because directory
    // iteration has no set order. A missing outbox means no mail was sent and gives an empty list;
    // iterating it would throw.
    std::vector<fs::path> Mails(const std::string& kind) const {
        std::vector<fs::path> mails;
        if (!fs::exists(folder.Path() / "outbox")) return mails;
        for (const auto& e : fs::directory_iterator(folder.Path() / "outbox"))
            if (e.path().filename().string().find(kind) != std::string::npos) mails.push_back(e.path());
        std::sort(mails.begin(), mails.end());
        return mails;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Needs at least one mail of that kind, as back() on an empty list is undefined. The last name
    // in sort order counts as the latest. The token starts after the six characters of "token="
    // and ends at the first white space, so "?token=abc" followed by a line break gives "abc".
    std::string TokenOfLatest(const std::string& kind) const {
        const std::string body = Read(Mails(kind).back());
        const size_t at = body.find("token=") + 6;
        return body.substr(at, body.find_first_of("\r\n \t", at) - at);
    }
};

TEST_F(CloudManagerTest, StartingRestoresTheSignedInAccountAndStartsOnlyOnce) {
    // Signs in on the service itself, before the manager starts, so the id checked below can only
    // have been restored and not created by the manager.
    ASSERT_TRUE(Done(auth->SignInAnonymouslyAsync()).uid.size() > 0);
    silent = std::make_shared<SilentAuth>(auth);
    auto start = cloud.Initialize();
    EXPECT_FALSE(start.IsCompleted()) << "waits for the first report";
    engine.Step(30);
    silent->Report();
    engine.Step();
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(start.GetResult());
    EXPECT_TRUE(cloud.IsReady());
    EXPECT_EQ(cloud.UserId(), auth->CurrentUser()->uid) << "restored without a sign-in";
    EXPECT_EQ(cloud.AppId(), auth->AppId());
    EXPECT_TRUE(store.HasDatabase());
    // The second start completes with true although no further report is sent, and the counts
    // below stay at one listener and one registration for each push event.
    EXPECT_TRUE(Done(cloud.Initialize()));
    EXPECT_EQ(silent->listeners, 1);
    EXPECT_TRUE(reporter->IsCollectionEnabled()) << "crash collection switched on";
    EXPECT_EQ(push->tokenReceived.Count(), 1u) << "registered for push once";
    EXPECT_EQ(push->messageReceived.Count(), 1u);
}

// What the app left out of its shipped content at load reaches the parent as repaired stores do: in the
// start-up's one notice dialog, asked once, naming the files; nothing is signalled, so nobody is sent to
// the title. With nothing left out there is no notice.
TEST_F(CloudManagerTest, ContentLeftOutAtLoadIsToldToTheParentOnceInTheStartUpNotice) {
    EXPECT_EQ(CloudManager::LeftOutContentNotice({}), "");
    auto* node = Platform::Node::Create("GlobalInstance");
    auto* dialog = node->AddComponent<ShellTest::FakeErrorDialog>();
    GlobalErrorDialog::SetInstance(node, dialog);
    int asked = 0;
    CloudManager::MoreStartNotices = [&] {
        ++asked;
        return std::vector<std::string>{CloudManager::LeftOutContentNotice({"Work/Rows/chie_slide.json", "Master/work_slide_puzzle_1"})};
    };
    // Stepping after each start gives the notice dialog its chance to open. The second start is
    // there to show that the notices are not asked for again.
    Start();
    engine.Step();
    Start();
    engine.Step();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(signals.empty());
    ASSERT_EQ(dialog->messages.size(), 1u);
    // The file names sit in one pair of brackets, joined by the Japanese comma, in the order they
    // were handed over.
    EXPECT_NE(dialog->messages[0].find("（ファイル: Work/Rows/chie_slide.json、Master/work_slide_puzzle_1）"), std::string::npos) << dialog->messages[0];
    EXPECT_TRUE(dialog->isOpen) << "it waits for the parent to close it";
    dialog->Close();
    engine.Step();
}

TEST_F(CloudManagerTest, StartUpHandsTheDeviceAndNetworkCheckersToTheStore) {
    int probes = 0;
    // Answers "offline" at once and counts how often it is asked; one read is expected to ask
    // once.
    cloud.SetOnlineChecker([&probes] {
        ++probes;
        return Platform::Tasks::FromResult(false);
    });
    cloud.SetDeprecatedDeviceChecker([] { return true; });
    Start();
    // Offline on a device without a local copy: the read has nothing to read from.
    auto read = store.LoadPlayerPreferenceEntities("u");
    // The engine is not stepped between the read and these checks, so the cancellation and its
    // signal have already happened when the load call returns.
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(read.Status(), Platform::TaskStatus::Canceled);
    EXPECT_EQ(signals, std::vector<std::string>{"PersistenceDisableException"});
}

TEST_F(CloudManagerTest, TheReadyWaitEndsAfterTenSecondsOfGameTimeAndNeverWhileTimeStands) {
    silent = std::make_shared<SilentAuth>(auth);
    // Set before Initialize, so that the whole first part of the wait runs with game time standing
    // still.
    Platform::Time::SetTimeScale(0);
    auto frozen = cloud.Initialize();
    // 720 frames are twelve seconds at sixty frames a second, past the ten-second limit, yet the
    // wait must not end because the scaled time has not moved.
    engine.Step(60 * 12);
    EXPECT_FALSE(frozen.IsCompleted()) << "no game time passes";
    Platform::Time::SetTimeScale(1);
    // Allows up to 660 frames, eleven seconds' worth: enough for the full ten seconds to run from
    // here, as the frozen frames counted for nothing.
    EXPECT_TRUE(engine.RunUntil([&] { return frozen.IsCompleted(); }, 60 * 11));
    EXPECT_FALSE(frozen.GetResult()) << "ran out of time";
    EXPECT_FALSE(cloud.IsReady());
    // The listener outlives the wait that ran out. A late report therefore makes the manager ready
    // without another Initialize, and without a frame passing.
    silent->Report();
    EXPECT_TRUE(cloud.IsReady()) << "it becomes ready when the service reports";
    EXPECT_EQ(silent->listeners, 1);
    EXPECT_TRUE(reporter->IsCollectionEnabled());
    EXPECT_EQ(push->tokenReceived.Count(), 1u) << "push is registered after the wait, also when it ran out";
    EXPECT_EQ(push->messageReceived.Count(), 1u);
}

TEST_F(CloudManagerTest, ServicesThatCannotStartGiveFalseAndStartNothing) {
    servicesAvailable = false;
    EXPECT_FALSE(Done(cloud.Initialize()));
    EXPECT_FALSE(cloud.IsReady());
    EXPECT_FALSE(store.HasDatabase());
    EXPECT_FALSE(reporter->IsCollectionEnabled()) << "no crash collection switch";
    EXPECT_TRUE(push->tokenReceived.Empty()) << "no push registration";
    // Calls made after the failed start still answer with their ordinary failure values instead of
    // throwing.
    EXPECT_FALSE(Done(cloud.CreateAnonymousUser()));
    EXPECT_EQ(Done(cloud.ResetPassword(kMail)), ResetPasswordResultType::FAILURE_GENERAL);
}

TEST_F(CloudManagerTest, AnAnonymousAccountIsMadeOnceWithItsDisplayName) {
    Start();
    EXPECT_FALSE(cloud.UserId().has_value());
    ASSERT_TRUE(Done(cloud.CreateAnonymousUser()));
    const std::string id = *cloud.UserId();
    EXPECT_EQ(auth->CurrentUser()->displayName, "ぺりまろプラスユーザー");
    EXPECT_FALSE(cloud.IsRegisteredMail());
    // With someone signed in the call succeeds without making anything; the unchanged id proves
    // it.
    EXPECT_TRUE(Done(cloud.CreateAnonymousUser()));
    EXPECT_EQ(*cloud.UserId(), id) << "no second account";

    auth->SetNetworkEnabled(false);
    // Logging out works without network. It has to come first, because with an account still
    // signed in the next call would return true without trying to sign in.
    ASSERT_TRUE(cloud.LogOut());
    EXPECT_FALSE(Done(cloud.CreateAnonymousUser())) << "a failed sign-in is false, not an error";
}

TEST_F(CloudManagerTest, LinkingAMailKeepsTheAccountAndSendsTheVerificationMail) {
    Start();
    ASSERT_TRUE(Done(cloud.CreateAnonymousUser()));
    const std::string id = *cloud.UserId();
    ASSERT_TRUE(Done(cloud.RegisterMailAndPassword(kMail, kPassword)));
    EXPECT_EQ(*cloud.UserId(), id);
    EXPECT_TRUE(cloud.IsRegisteredMail());
    EXPECT_EQ(cloud.UserMailAddress(), kMail);
    EXPECT_EQ(Mails("verify").size(), 1u);

    // The refusal comes before any mail goes out, which the unchanged count confirms.
    EXPECT_FALSE(Done(cloud.RegisterMailAndPassword("other@example.com", kPassword))) << "already registered";
    EXPECT_EQ(Mails("verify").size(), 1u) << "and nothing sent";

    // Plays the parent opening the link: the token goes straight to the account service, past the
    // manager, which is then told to reload.
    Done(auth->ApplyEmailVerificationAsync(TokenOfLatest("verify")));
    Done(cloud.ReloadStatus());
    EXPECT_TRUE(cloud.IsMailVerified());
    EXPECT_FALSE(Done(cloud.SendMailVerification())) << "already verified";
    EXPECT_EQ(Mails("verify").size(), 1u);
}

TEST_F(CloudManagerTest, MailAndPasswordChangesNeedTheRightPassword) {
    StartWithMailAccount();
    EXPECT_FALSE(Done(cloud.ChangeMail("wrong password", "new@example.com")));
    EXPECT_EQ(cloud.UserMailAddress(), kMail);
    ASSERT_TRUE(Done(cloud.ChangeMail(kPassword, "new@example.com")));
    EXPECT_EQ(cloud.UserMailAddress(), "new@example.com");
    EXPECT_FALSE(cloud.IsMailVerified());
    // One mail from the registration and one from the successful change. The attempt with the
    // wrong password sent none.
    EXPECT_EQ(Mails("verify").size(), 2u) << "to the new address";

    EXPECT_FALSE(Done(cloud.ChangePassword("wrong password", "another pass 2")));
    ASSERT_TRUE(Done(cloud.ChangePassword(kPassword, "another pass 2")));
    ASSERT_TRUE(cloud.LogOut());
    EXPECT_FALSE(Done(cloud.SignInWithMailAndPassword("new@example.com", kPassword)));
    EXPECT_TRUE(Done(cloud.SignInWithMailAndPassword("new@example.com", "another pass 2")));

    // Secrets and personal data must stay out of the log, on failed calls as well as successful
    // ones. Reading the id here relies on the sign-in just above having succeeded.
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("wrong password"), std::string::npos) << line;
        EXPECT_EQ(line.find("new@example.com"), std::string::npos) << line;
        EXPECT_EQ(line.find(*cloud.UserId()), std::string::npos) << line;
    }
}

// An anonymous account has neither mail nor password, so no text given as the current password can
// pass, and there is no address to verify.
TEST_F(CloudManagerTest, AnonymousAccountsCannotChangeMailOrPassword) {
    Start();
    ASSERT_TRUE(Done(cloud.CreateAnonymousUser()));
    EXPECT_FALSE(Done(cloud.ChangeMail("anything", "new@example.com")));
    EXPECT_FALSE(Done(cloud.ChangePassword("anything", "another pass 2")));
    EXPECT_FALSE(Done(cloud.SendMailVerification()));
}

TEST_F(CloudManagerTest, PasswordResetResultsNameTheFailure) {
    StartWithMailAccount();
    struct Case {
        const char* mail;
        ResetPasswordResultType expected;
    } cases[] = {{kMail, ResetPasswordResultType::SUCCESS},
                 {"not an address", ResetPasswordResultType::FAILURE_EMAIL_ADDRESS_IS_BADLY_FORMATTED},
                 {"nobody@example.com", ResetPasswordResultType::FAILURE_NO_USER_RECORD}};
    for (const Case& c : cases) EXPECT_EQ(Done(cloud.ResetPassword(c.mail)), c.expected) << c.mail;
    // Comes after the table, whose cases need the network to tell a malformed address from an
    // unknown one. Without network the same valid address gives the general failure.
    auth->SetNetworkEnabled(false);
    EXPECT_EQ(Done(cloud.ResetPassword(kMail)), ResetPasswordResultType::FAILURE_GENERAL);
    // Four resets were requested in all, and the single mail belongs to the one that succeeded.
    EXPECT_EQ(Mails("reset").size(), 1u);
}

TEST_F(CloudManagerTest, AccountMailsCarryTheAppsWordsAroundTheLink) {
    StartWithMailAccount();
    ASSERT_EQ(Done(cloud.ResetPassword(kMail)), ResetPasswordResultType::SUCCESS);
    struct Case {
        // Serves twice: as the part of the outbox file name to look for and as the path of the
        // link inside the mail.
        const char* kind;
        const char* subject;
        const char* before;
        const char* after;
    } cases[] = {{"verify-email", "メールアドレスの確認", "次のリンクを開いて、メールアドレスを確認してください。\n\n",
                  "\n\nこのリンクは24時間有効です。お心当たりのない場合は、このメールを破棄してください。"},
                 {"reset-password", "パスワードの再設定", "次のリンクを開いて、新しいパスワードを設定してください。\n\n",
                  "\n\nこのリンクは1時間有効です。お心当たりのない場合は、このメールを破棄してください。"}};
    for (const Case& c : cases) {
        ASSERT_EQ(Mails(c.kind).size(), 1u) << c.kind;
        const std::string mail = Read(Mails(c.kind).back());
        const std::string link = std::string("myproject://account/") + c.kind + "?token=" + TokenOfLatest(c.kind);
        EXPECT_NE(mail.find(std::string("\r\nSubject: ") + c.subject + "\r\n"), std::string::npos) << mail;
        // Starts with the blank line that ends the headers and runs to the end of the mail, so
        // extra text before or after the expected words fails the comparison.
        const std::string body = std::string("\r\n\r\n") + c.before + link + c.after + "\r\n";
        // Guards the subtraction below: sizes are unsigned, and a mail shorter than the body would
        // wrap to a huge offset and make substr throw.
        ASSERT_GE(mail.size(), body.size()) << c.kind;
        EXPECT_EQ(mail.substr(mail.size() - body.size()), body) << c.kind;
    }
}

TEST_F(CloudManagerTest, AReloadWithoutNetworkSignalsAndCancels) {
    Start();
    Done(cloud.ReloadStatus());  // nobody signed in: nothing to ask
    ASSERT_TRUE(Done(cloud.CreateAnonymousUser()));
    auth->SetNetworkEnabled(false);
    // A lost network ends the reload as a cancelled task with one signal, unlike the sign-in
    // calls, which return false.
    EXPECT_THROW(Done(cloud.ReloadStatus()), Platform::OperationCanceledException);
    EXPECT_EQ(signals, std::vector<std::string>{"NetworkErrorHasOccurredException"});
}

TEST_F(CloudManagerTest, LoggingOutLeavesNobodySignedIn) {
    Start();
    // With nobody signed in there is nothing to log out of, and the call says so with false.
    EXPECT_FALSE(cloud.LogOut());
    ASSERT_TRUE(Done(cloud.CreateAnonymousUser()));
    EXPECT_TRUE(cloud.LogOut());
    EXPECT_FALSE(cloud.UserId().has_value());
    EXPECT_FALSE(cloud.IsLoggedIn());
}

TEST_F(CloudManagerTest, AnAnonymousAccountIsDeletedOnlyWithTheExactWord) {
    Start();
    ASSERT_TRUE(Done(cloud.CreateAnonymousUser()));
    const std::string id = *cloud.UserId();
    // Wrong case, a shortened word and another word are refused alike: the comparison is exact and
    // accepts no near match.
    for (const char* word : {"", "SAKUJO", "sakuj", "password"}) EXPECT_FALSE(Done(cloud.DeleteAccount(word))) << word;
    EXPECT_TRUE(analytics->events.empty()) << "refused before the deletion is tried";
    EXPECT_TRUE(Done(cloud.DeleteAccount("sakujo")));
    EXPECT_FALSE(cloud.UserId().has_value());
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "delete_account");
    // The id was copied before the deletion because the manager has none afterwards. Comparing
    // variants also compares the held type, so the event must carry the id as a string.
    EXPECT_EQ(analytics->events[0].second[0].value, (std::variant<std::string, int64_t, double>(id)));
}

TEST_F(CloudManagerTest, DeletingTheAccountDeletesEveryChildWithItsData) {
    StartWithMailAccount();
    const std::string id = *cloud.UserId();
    auto user = store.InitializeUser(id);
    const std::string a = Done(user->AddPlayer("はな", 0, 0, 0));
    const std::string b = Done(user->AddPlayer("たろう", 0, 0, 0));
    auto child = Done(user->GetPlayer(a));
    Done(child->AddSelectionWorkPlayLog("w1", 1, WorkResult::AllCorrect, nullptr));
    Done(user->GetServerTimeStampAsync());
    ASSERT_TRUE(Done(user->SaveIsSendStrokeData(true)));
    // A second store opened on the same folder, so the checks read what is really stored and not
    // what the manager or its user object holds in memory.
    Platform::Cloud::DocumentDatabase db(UserDataTest::LocalStore::Open(folder.Path()));
    auto exists = [&](const std::string& path) { return Done(db.Document(path).GetAsync()).Exists(); };
    // Checked before the deletion too; otherwise its absence afterwards would prove nothing.
    ASSERT_TRUE(exists("play/v1/users/" + id + "/players/" + a + "/selectionWorkRecords/w1"));
    // Both children played on this device: their clocks sit in the preferences beside the documents.
    for (const std::string& child : {a, b}) PlayTime(child, 600, 300, playTime.context).StartPlay(600, false);
    auto clockKept = [&](const std::string& child) { return playTime.preferences.HasKey("play_time_" + child); };
    ASSERT_TRUE(clockKept(a) && clockKept(b));

    // The password is checked before any data goes: after this refusal the account is still signed
    // in and both clocks are looked at again.
    EXPECT_FALSE(Done(cloud.DeleteAccount("wrong password")));
    EXPECT_TRUE(cloud.UserId().has_value());
    EXPECT_TRUE(clockKept(a)) << "a refused deletion keeps the clocks";
    EXPECT_TRUE(Done(cloud.DeleteAccount(kPassword)));
    EXPECT_FALSE(cloud.UserId().has_value());
    EXPECT_FALSE(clockKept(a) || clockKept(b)) << "the clocks went with the children's data";
    for (const std::string& child : {a, b})
        for (const char* kind : {"preference", "state", "play", "achievement"})
            EXPECT_FALSE(exists(std::string(kind) + "/v1/users/" + id + "/players/" + child)) << kind;
    // This record lies below the child's play document, so the absence of that document says
    // nothing about it and it is checked separately.
    EXPECT_FALSE(exists("play/v1/users/" + id + "/players/" + a + "/selectionWorkRecords/w1"));
    EXPECT_FALSE(exists("timestamp/v1/users/" + id));
    EXPECT_FALSE(exists("preference/v1/users/" + id)) << "the account's own settings";
    EXPECT_FALSE(Done(cloud.SignInWithMailAndPassword(kMail, kPassword))) << "the account is gone";
}

TEST_F(CloudManagerTest, AnAccountWhoseDataCannotBeDeletedStays) {
    Start();
    ASSERT_TRUE(Done(cloud.CreateAnonymousUser()));
    const std::string id = *cloud.UserId();
    Done(store.InitializeUser(id)->AddPlayer("はな", 0, 0, 0));
    // Set after the start, as documents is null before it. The deletion then fails on the data,
    // and the account has to survive: removed first, it would leave data behind that nobody can
    // sign in to delete.
    documents->failCommits = true;
    EXPECT_FALSE(Done(cloud.DeleteAccount("sakujo")));
    EXPECT_EQ(cloud.UserId(), id) << "the parent can try again";
    // The flaky store fails its commits as a full disk.
    EXPECT_EQ(signals, std::vector<std::string>{ErrorSignal::DiskFull});
    documents->failCommits = false;
    // The child can still be loaded, so the failed deletion did not take part of the list with it.
    EXPECT_EQ(Done(store.InitializeUser(id)->LoadPlayers()).size(), 1u);

    // Commits work again at this point and the word is the one accepted before, so the refusal
    // comes from the missing configuration alone.
    cloud.SetAnonymousDeletionWord(std::nullopt);
    EXPECT_FALSE(Done(cloud.DeleteAccount("sakujo"))) << "without a configured word nothing confirms the deletion";
    EXPECT_EQ(cloud.UserId(), id);
}

}  // namespace

namespace {

// Leaves a folder with one anonymous account and one document of that account. The services are
// released on return, so callers can damage the files without this function still holding them
// open.
std::string SignInAndWrite(const fs::path& folder) {
    CloudServices s = CloudManager::OpenLocalServices(folder);
    const std::string uid = Done(s.auth->SignInAnonymouslyAsync()).uid;
    Done(Platform::Cloud::DocumentDatabase(s.documents).Document("play/v1/users/" + uid).SetAsync({{"child", "hana"}}));
    return uid;
}

TEST(CloudManagerStores, ADamagedStoreIsRepairedAloneAndTheParentIsToldWhichFile) {
    struct Case {
        const char* file;
        const char* what;
    };
    Platform::Log::SetEcho(false);
    // Each case gets its own folder, so exactly one file is damaged at a time and the other shows
    // whether the repair left it alone.
    for (const Case& c : {Case{"documents.db", "がくしゅうの きろく"}, Case{"accounts.db", "アカウントの じょうほう"}}) {
        UserDataTest::TempFolder folder;
        const std::string uid = SignInAndWrite(folder.Path());
        // Replaces the whole file with 5000 bytes that are no database. The temporary stream
        // closes at the end of the statement, so the bytes are on disk before the services open
        // again.
        std::ofstream(folder.Path() / c.file, std::ios::binary | std::ios::trunc) << std::string(5000, 'z');

        CloudServices s = CloudManager::OpenLocalServices(folder.Path());
        ASSERT_TRUE(s.auth && s.documents) << c.file;
        // One notice for one damaged file: the store that opened normally adds none.
        ASSERT_EQ(s.notices.size(), 1u) << c.file;
        EXPECT_NE(s.notices[0].find((folder.Path() / c.file).string()), std::string::npos) << s.notices[0];
        EXPECT_NE(s.notices[0].find(c.what), std::string::npos) << s.notices[0];
        if (std::string(c.file) == "documents.db") {
            ASSERT_TRUE(s.auth->CurrentUser().has_value()) << "a damaged document store does not sign the parent out";
            EXPECT_EQ(s.auth->CurrentUser()->uid, uid);
        } else {
            EXPECT_TRUE(Done(Platform::Cloud::DocumentDatabase(s.documents).Document("play/v1/users/" + uid).GetAsync()).Exists())
                << "a damaged account store keeps the children's documents";
        }
    }
    Platform::Log::SetEcho(true);
}

// The files as a copy of a running app's folder leaves them, with the document log cut inside a frame whose
// commit SQLite then drops: a loss no kill can cause, so the parent hears of it.
TEST(CloudManagerStores, ADocumentLogCutInsideACommitTellsTheParent) {
    Platform::Log::SetEcho(false);
    UserDataTest::TempFolder folder, live;
    const std::string uid = SignInAndWrite(folder.Path());
    // The live copy takes the writes, while the original folder keeps the state from before them
    // and later receives the copied files.
    fs::copy(folder.Path(), live.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    {
        CloudServices s = CloudManager::OpenLocalServices(live.Path());
        Platform::Cloud::DocumentDatabase db(s.documents);
        for (int i = 0; i < 40; ++i) Done(db.Document("play/v1/users/" + uid + "/logs/" + std::to_string(i)).SetAsync({{"i", i}}));
        // Copied while the store is still open: SQLite normally folds the log into the database
        // and removes it when the last connection closes, and then there would be no log left to
        // cut.
        for (const char* file : {"documents.db", "documents.db-wal"}) {
            fs::copy_file(live.Path() / file, folder.Path() / file, fs::copy_options::overwrite_existing);
        }
    }
    const fs::path log = folder.Path() / "documents.db-wal";
    // A SQLite log is a 32-byte header followed by frames of a 24-byte header and one page, here
    // 4096 bytes. More than twenty frames (82432 bytes) guarantee that the cut below really
    // removes something.
    ASSERT_GT(fs::file_size(log), 32u + 20 * (24 + 4096));
    // Keeps 32 + 10 * 4120 + 724 = 41956 bytes: ten whole frames, then the header and the first
    // 700 bytes of the eleventh. SQLite stops at the broken frame and keeps what was committed
    // before it.
    fs::resize_file(log, 32 + 10 * (24 + 4096) + 24 + 700);

    CloudServices s = CloudManager::OpenLocalServices(folder.Path());
    ASSERT_TRUE(s.auth && s.documents);
    ASSERT_EQ(s.notices.size(), 1u);
    EXPECT_NE(s.notices[0].find((folder.Path() / "documents.db").string()), std::string::npos) << s.notices[0];
    Platform::Cloud::DocumentDatabase db(s.documents);
    EXPECT_TRUE(Done(db.Document("play/v1/users/" + uid).GetAsync()).Exists()) << "what came before the log stays";
    int kept = 0;
    // Each Exists() adds one or zero, so kept is the number of the forty documents that survived
    // the cut.
    for (int i = 0; i < 40; ++i) kept += Done(db.Document("play/v1/users/" + uid + "/logs/" + std::to_string(i)).GetAsync()).Exists();
    EXPECT_LT(kept, 40) << "the commits from the cut frame on are the ones the parent is told of";
    Platform::Log::SetEcho(true);
}

TEST(CloudManagerStores, ADocumentStoreThatCannotOpenLeavesTheParentSignedIn) {
    UserDataTest::TempFolder folder;
    UserDataTest::PlayTimeStore playTime;
    std::vector<std::string> lines;
    Platform::Log::SetEcho(false);
    const uint64_t id = Platform::Log::Subscribe([&](const std::string& m, const std::string&, Platform::LogType) { lines.push_back(m); });
    const std::string uid = SignInAndWrite(folder.Path());
    fs::remove(folder.Path() / "documents.db");
    // A directory under the database's name makes opening fail. Its content also keeps a plain
    // remove from clearing it away, which the last check relies on.
    fs::create_directories(folder.Path() / "documents.db" / "in the way");
    CloudStoreManager store;
    CloudManager cloud([&] { return CloudManager::OpenLocalServices(folder.Path()); }, store, playTime.context);
    // The start succeeds with the account alone: the parent stays signed in under the same id, and
    // the store is simply left without a database. In the fixture's case, where the callback
    // itself throws, Initialize gives false.
    EXPECT_TRUE(Done(cloud.Initialize()));
    EXPECT_EQ(cloud.UserId(), uid);
    EXPECT_FALSE(store.HasDatabase());
    Platform::Log::Unsubscribe(id);
    Platform::Log::SetEcho(true);
    const std::string file = (folder.Path() / "documents.db").string();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(file) != std::string::npos; }))
        << "the log names the file";
    EXPECT_TRUE(fs::exists(folder.Path() / "documents.db" / "in the way")) << "what is in the way is left alone";
}

}  // namespace

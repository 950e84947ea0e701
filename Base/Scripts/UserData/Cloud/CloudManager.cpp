/*
 * Runs the parent's account from start-up to deletion on top of the account service, and hands the
 * document store to CloudStoreManager. Initialize opens the services, wires the store, adds the
 * auth listener and then waits for that listener's first report, which makes the manager ready.
 * The listener, sign-in and log-out share one stored account, and the other methods check it
 * before they call the service. Service calls mostly go through two helpers that turn exceptions
 * into a false or empty result, so a failed step ends a sequence early.
 */
#include "Base/Scripts/UserData/Cloud/CloudManager.h"

#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/Device/DeprecatedDeviceChecker.h"
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/System/InternetChecker/InternetChecker.h"
#include "Base/Scripts/UserData/AnalyticsHelper/AnalyticsHelper.h"
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Base/Scripts/UserData/Cloud/AccountMailTemplates.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayer.h"
#include "Base/Scripts/UserData/PlayTime/PlayTime.h"
#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/IPushMessaging.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Cloud/LocalRemoteConfig.h"
#include "Platform/Cloud/StoreFiles.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Device/CrashReporter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

using Platform::Task;
using Platform::Cloud::AuthUser;
using Platform::Cloud::CloudException;

namespace {

void DebugLine(const std::string& line) { Platform::Log::Info(line); }

// Only the call's name and the failure's kind: service messages may carry account details.
void LogFailure(const char* call, const std::exception& e) {
    // Other exception types carry no failure kind, so their line holds the call's name alone and
    // leaves the message text out.
    if (auto cloud = dynamic_cast<const CloudException*>(&e)) {
        DebugLine(std::string(call) + " encountered an error: " + std::string(Platform::Cloud::ErrorKindName(cloud->Kind())));
    } else {
        DebugLine(std::string(call) + " encountered an error.");
    }
}

// Awaits one service call and reports only whether it succeeded; its failure never reaches the caller.
// Callers pass a named function, not a closure made in the call (Platform/Tasks/README.md).
Task<bool> Attempt(const char* call, const std::function<Task<void>()>& start) {
    bool succeeded = false;
    try {
        co_await start();
        // Reached only when the awaited call did not throw; a cancellation counts as not
        // succeeded, just like an error.
        succeeded = true;
    } catch (const Platform::OperationCanceledException&) {
        DebugLine(std::string(call) + " was canceled.");
    } catch (const std::exception& e) {
        LogFailure(call, e);
    }
    co_return succeeded;
}

// The same contract as Attempt for calls that yield an account: an empty result means failed or
// canceled, and the reason is only in the log.
Task<std::optional<AuthUser>> AttemptUser(const char* call, const std::function<Task<AuthUser>()>& start) {
    std::optional<AuthUser> user;
    try {
        user = co_await start();
    } catch (const Platform::OperationCanceledException&) {
        DebugLine(std::string(call) + " was canceled.");
    } catch (const std::exception& e) {
        LogFailure(call, e);
    }
    co_return user;
}

}  // namespace

// --- construction and settings --------------------------------------------------------------------------

std::string CloudManager::RepairNotice(const Platform::Cloud::StoreRecovery& r, bool accounts) {
    using Action = Platform::Cloud::StoreRecovery::Action;
    const std::string what = accounts ? "アカウントの じょうほう" : "おこさまの がくしゅうの きろく";
    const std::string file = "\n（ファイル: " + r.file.string() + "）";
    switch (r.action) {
        case Action::Restored: {
            // Restored relies on copyDate being set. For "2024-03-05" the three pieces are "2024",
            // "03" and "05", and stoi drops the leading zeros, which gives 2024ねん3がつ5にち.
            const std::string& d = *r.copyDate;  // YYYY-MM-DD
            const std::string date = std::to_string(std::stoi(d.substr(0, 4))) + "ねん" + std::to_string(std::stoi(d.substr(5, 2))) + "がつ" +
                                     std::to_string(std::stoi(d.substr(8, 2))) + "にち";
            return what + "が こわれていたため、" + date + "に ほぞんした ものに もどしました。\nそれより あとの きろくは もどせませんでした。もうしわけありません。" + file;
        }
        case Action::StartedEmpty:
            return what + "が こわれていて、もとに もどせる ほぞんも ありませんでした。\nもうしわけありませんが、あたらしく はじめます。" + file;
        case Action::LogRecovered:
            return what + "の さいごの ほうが こわれていたため、もどせなかった ものが あるかもしれません。\nそれより まえの きろくは のこっています。" + file;
        // Gives the empty string, which OpenLocalServices removes from the notices again.
        case Action::LogSetAside: break;
    }
    return {};
}

Platform::EngineLocal<std::function<std::vector<std::string>()>> CloudManager::MoreStartNotices;

std::string CloudManager::LeftOutContentNotice(const std::vector<std::string>& files) {
    if (files.empty()) return {};
    std::string named;
    // The separator goes before each name but the first: "a" and "b" become "a、b".
    for (const std::string& file : files) named += (named.empty() ? "" : "、") + file;
    return "アプリの データの いちぶが よみこめないため、\nあそべない がくしゅうが あります。\n"
           "ほかの がくしゅうは いつもどおり あそべます。\nアプリを いれなおすと なおる ことが あります。\n（ファイル: " +
           named + "）";
}

CloudServices CloudManager::OpenLocalServices(const std::filesystem::path& dataFolder) {
    CloudServices services;
    // Each store stands alone: one that cannot open leaves the other in use.
    try {
        Platform::Cloud::LocalAuthService::Settings auth;
        auth.dataFolder = dataFolder;
        auth.mailTemplates = std::make_shared<AccountMailTemplates>();
        auto opened = std::make_shared<Platform::Cloud::LocalAuthService>(std::move(auth));
        // The repairs are known only once the store is open, so the notices are gathered here,
        // before the service is handed over under its interface type.
        for (const auto& r : opened->Recoveries()) services.notices.push_back(RepairNotice(r, true));
        services.auth = std::move(opened);
    } catch (const CloudException& e) {
        Platform::Log::Warning(std::string("The account service is not available: ") + e.what());
    }
    try {
        Platform::Cloud::LocalDocumentStore::Settings documents;
        documents.dataFolder = dataFolder;
        // The local file is the only copy of the data, so it stays on disk on every device.
        auto opened = Platform::Cloud::LocalDocumentStore::Open(std::move(documents));
        for (const auto& r : opened->Recoveries()) services.notices.push_back(RepairNotice(r, false));
        services.documents = std::move(opened);
    } catch (const CloudException& e) {
        Platform::Log::Warning(std::string("The document store is not available: ") + e.what());
    }
    // RepairNotice answers with an empty string when there is nothing to tell. Left in the list,
    // it would add blank paragraphs to the start-up dialog.
    std::erase(services.notices, std::string());
    Platform::Cloud::LocalRemoteConfig::Settings config;
    config.dataFolder = dataFolder;
    // Made outside the two try blocks, so a CloudException from here would end the whole opening
    // and reach the handler in ReadyCloudApp.
    services.remoteConfig = std::make_shared<Platform::Cloud::LocalRemoteConfig>(std::move(config));
    services.push = std::make_shared<Platform::Cloud::LocalPushMessaging>();
    return services;
}

namespace {
// Ties the manager's lifetime to the engine: each engine has its own slot, and the manager goes
// when the slot does.
struct CloudManagerSlot final : Platform::EngineSystem {
    std::unique_ptr<CloudManager> manager;
};
}  // namespace

CloudManager& CloudManager::Get() {
    Platform::Engine& engine = Platform::Engine::Current();
    // The slot can exist while its manager is still empty, so both are checked.
    if (auto* slot = engine.FindSystem<CloudManagerSlot>(); slot && slot->manager) return *slot->manager;
    // The store first, so it outlives this manager at shutdown.
    CloudStoreManager& store = CloudStoreManager::Get();
    auto& manager = engine.GetSystem<CloudManagerSlot>().manager;
    // Only hands over the factory; no store file is opened until Initialize runs it.
    manager = std::make_unique<CloudManager>([] { return OpenLocalServices(Platform::AppPaths::PersistentDataPath()); }, store);
    // The app's own start-up uses the shell's device list and network probe; tests build their own managers.
    manager->SetDeprecatedDeviceChecker([] { return DeprecatedDeviceChecker::IsDeprecated(); });
    manager->SetOnlineChecker([] { return InternetChecker::IsOnlineAsync(false); });
    return *manager;
}

// Stores its arguments and opens nothing. The store is held by reference and must outlive this
// manager.
CloudManager::CloudManager(ServicesFactory services, CloudStoreManager& store, std::shared_ptr<PlayTimeContext> playTimeContext)
    : m_openServices(std::move(services)), m_store(store), m_playTimeContext(std::move(playTimeContext)) {}

CloudManager::~CloudManager() {
    // The listener captures this, and the service is shared and may live longer than the manager,
    // so it must not be able to call back after this point.
    if (m_cloudAuth && m_listener) m_cloudAuth->RemoveStateListener(*m_listener);
}

void CloudManager::SetDeprecatedDeviceChecker(std::function<bool()> isDeprecated) { m_isDeprecated = std::move(isDeprecated); }

void CloudManager::SetOnlineChecker(std::function<Task<bool>()> isOnline) { m_isOnline = std::move(isOnline); }

const std::optional<std::string>& CloudManager::AnonymousDeletionWord() {
    // The flag, not the word, tells whether loading was done. A missing word is therefore looked
    // up and warned about once, and an empty word given through the setter is not replaced by the
    // settings' word.
    if (!m_deletionWordLoaded) {
        m_deletionWordLoaded = true;
        m_deletionWord = AppSettings::Get().anonymousAccountDeletionWord;
        if (!m_deletionWord) Platform::Log::Warning("No anonymous-account deletion word is set; such accounts cannot be deleted.");
    }
    return m_deletionWord;
}

// --- start-up -------------------------------------------------------------------------------------------

Task<bool> CloudManager::ReadyCloudApp() {
    // The flag is set only at the very end, so after a failure the next Initialize opens the
    // services again, while after a success they are never opened twice.
    if (m_cloudApp) co_return true;
    try {
        m_services = m_openServices();
    } catch (const CloudException& e) {
        // Opening names only files and reasons, never account details.
        Platform::Log::Error(std::string("Cloud services are not available: ") + e.what());
        co_return false;
    }
    // One dialog for all repairs: a second would find the first still open.
    std::string notice;
    for (const std::string& n : m_services.notices) {
        Platform::Log::Warning(n);
        notice += (notice.empty() ? "" : "\n\n") + n;
    }
    // Their own log lines were written where they were found.
    if (const auto& more = MoreStartNotices.Get())
        for (const std::string& n : more())
            if (!n.empty()) notice += (notice.empty() ? "" : "\n\n") + n;
    // Not awaited: start-up goes on while the parent reads the dialog. It is opened before the
    // account check below, so repairs are told even when start-up then fails.
    if (!notice.empty()) GlobalErrorDialog::OpenAsync(std::move(notice)).Forget();
    // Without accounts nobody can sign in; without documents the account still works and the store's
    // calls fail on their own.
    if (!m_services.auth) {
        Platform::Log::Error("Cloud services are not available: the account service did not open");
        co_return false;
    }
    m_appId = m_services.auth->AppId();
    m_cloudApp = true;
    co_return true;
}

void CloudManager::LoadAuth() {
    m_cloudAuth = m_services.auth;
    // The returned id is kept because the destructor needs it to remove this listener.
    m_listener = m_cloudAuth->AddStateListener([this](const std::optional<AuthUser>& user) { CloudAuthStateChanged(user); });
}

void CloudManager::CloudAuthStateChanged(const std::optional<AuthUser>& user) {
    if (user != m_cloudUser) m_cloudUser = user;
    // Set on every report, also one without a user: ready means that the service has told its
    // state, not that somebody is signed in.
    m_isReady = true;
}

Task<bool> CloudManager::Initialize() {
    if (m_isReady) co_return true;
    if (!co_await ReadyCloudApp()) co_return false;
    Platform::CrashReporter::Get().SetCollectionEnabled(true);
    // Runs once per manager. If a first Initialize timed out, a second one skips this block and
    // only waits again, so no second listener is added.
    if (!m_cloudAuth) {
        m_store.SetDeprecatedDeviceChecker(m_isDeprecated);
        // Without one the store keeps its own (a test's, or "online").
        if (m_isOnline) m_store.SetOnlineChecker(m_isOnline);
        // Without a document store no database is set here, and start-up still goes on to the
        // accounts.
        if (m_services.documents) m_store.SetDatabase(Platform::Cloud::DocumentDatabase(m_services.documents));
        m_store.SetPlayerFactory(CloudStorePlayer::Factory(m_store, m_playTimeContext));
        // Comes last, after the store has its checkers, database and player factory, so the store
        // is set up before the first account report can arrive.
        LoadAuth();
    }
    double waited = 0;
    // Adds up frame times until the listener has reported. At 0.02 s a frame the limit of 10 s is
    // about 500 frames; if the report came during LoadAuth, no frame is waited.
    while (!m_isReady && waited < ReadyWaitSeconds) {
        co_await Platform::NextFrame();
        waited += Platform::Time::deltaTime();
    }
    // Started even when the wait ran out, and not awaited. The task works on a reference, so
    // m_services has to keep the service alive until it ends.
    if (m_services.remoteConfig) AppRemoteConfig::FetchRemoteConfigAsync(*m_services.remoteConfig).Forget();
    SetupPushNotifications();
    co_return m_isReady;
}

void CloudManager::SetupPushNotifications() {
    // The app's only use of push messaging: it registers and does nothing with what arrives.
    if (!m_services.push) return;
    m_services.push->tokenReceived.Subscribe([](const std::string&) {});
    m_services.push->messageReceived.Subscribe([](const std::map<std::string, std::string>&) {});
}

// --- queries --------------------------------------------------------------------------------------------

std::optional<AuthUser> CloudManager::User() const {
    if (!m_cloudUser) return std::nullopt;
    if (m_cloudAuth) {
        // The service's record is used only if it belongs to the stored account. With a different
        // uid, or no current user, the stored copy is the answer, so two accounts are never mixed.
        if (auto current = m_cloudAuth->CurrentUser(); current && current->uid == m_cloudUser->uid) return current;
    }
    return m_cloudUser;
}

std::optional<std::string> CloudManager::UserId() const {
    if (!m_cloudUser) return std::nullopt;
    // The stored copy is enough here, because User() never gives a record with a different uid.
    return m_cloudUser->uid;
}

bool CloudManager::IsRegisteredMail() const {
    // No address and an empty address both count as not registered.
    auto user = User();
    return user && user->email && !user->email->empty();
}

std::optional<std::string> CloudManager::UserMailAddress() const {
    auto user = User();
    if (!user) return std::nullopt;
    return user->email;
}

bool CloudManager::IsMailVerified() const {
    auto user = User();
    return user && user->emailVerified;
}

// --- anonymous account and status -----------------------------------------------------------------------

Task<bool> CloudManager::CreateAnonymousUser() {
    // Any signed-in account is enough, also one with a mail address; no second account is made.
    if (m_cloudUser) co_return true;
    if (!m_cloudAuth) co_return false;
    auto auth = m_cloudAuth;
    // AttemptUser takes the function by reference, so it is a named local that lives in this
    // coroutine until the await is over. The captured pointer keeps the service alive as well.
    const std::function<Task<AuthUser>()> signIn = [auth] { return auth->SignInAnonymouslyAsync(); };
    if (!co_await AttemptUser("SignInAnonymouslyAsync", signIn)) co_return false;
    const std::function<Task<void>()> profile = [auth] { return auth->UpdateDisplayNameAsync(AnonymousUserDisplayName); };
    // The account exists by now, so false from this step means that only the display name was not
    // set.
    co_return co_await Attempt("UpdateUserProfileAsync", profile);
}

Task<void> CloudManager::ReloadStatus() {
    if (!m_cloudUser || !m_cloudAuth) co_return;
    try {
        co_await m_cloudAuth->ReloadAsync();
    } catch (const CloudException& e) {
        // Only network failures become the signal; any other service failure goes on to the caller
        // unchanged.
        if (!Platform::Cloud::IsNetworkFailure(e)) throw;
        CloudStoreManager::SignalAndCancel(ErrorSignal::NetworkErrorHasOccurred);
    }
    // A deleted account signs out during the reload; the listener has followed.
}

// --- mail accounts --------------------------------------------------------------------------------------

Task<bool> CloudManager::RegisterMailAndPassword(std::string mail, std::string password) {
    // Linking adds a mail address to the account that is already signed in, so there must be one.
    if (!m_cloudUser || !m_cloudAuth) {
        DebugLine("No User");
        co_return false;
    }
    if (IsRegisteredMail()) {
        DebugLine("Already Registered");
        co_return false;
    }
    auto auth = m_cloudAuth;
    // Captures by reference and moves the strings out, which works because AttemptUser calls it
    // exactly once and both parameters live in this coroutine's frame until then.
    const std::function<Task<AuthUser>()> link = [&] { return auth->LinkEmailAndPasswordAsync(std::move(mail), std::move(password)); };
    const auto linked = co_await AttemptUser("LinkWithCredentialAsync", link);
    if (!linked) co_return false;
    // The reload comes before the mail, since SendMailVerification decides by the address and the
    // verified flag of the current account.
    co_await ReloadStatus();
    // The result is ignored on purpose of the return value: the address is linked by now, and the
    // mail can be requested again on its own.
    co_await SendMailVerification();
    co_return true;
}

Task<bool> CloudManager::SendMailVerification() {
    auto user = User();
    if (!user || !m_cloudAuth) {
        DebugLine("No signed-in user");
        co_return false;
    }
    if (!user->email || user->email->empty()) {
        DebugLine("Not Registered Mail");
        co_return false;
    }
    // A verified address gets no further mail, so false here does not mean that a service call
    // failed.
    if (user->emailVerified) {
        DebugLine("Already Mail Verified");
        co_return false;
    }
    auto auth = m_cloudAuth;
    const std::function<Task<void>()> send = [auth] { return auth->SendEmailVerificationAsync(); };
    co_return co_await Attempt("SendEmailVerificationAsync", send);
}

Task<bool> CloudManager::SignInWithMailAndPassword(std::string mail, std::string password) {
    if (!m_cloudAuth) co_return false;
    auto auth = m_cloudAuth;
    const std::function<Task<AuthUser>()> signIn = [&] { return auth->SignInWithEmailAndPasswordAsync(std::move(mail), std::move(password)); };
    auto user = co_await AttemptUser("SignInWithEmailAndPasswordAsync", signIn);
    if (!user) co_return false;
    // Stored directly from the result, so UserId and IsLoggedIn are right as soon as this returns,
    // whether or not the listener has reported yet.
    m_cloudUser = std::move(user);
    co_return true;
}

Task<bool> CloudManager::ReAuthenticate(std::string password) {
    // Checks the password against the service for the signed-in account. ChangeMail,
    // ChangePassword and the deletion of a mail account go through it first and stop when it gives
    // false.
    if (!m_cloudAuth || !m_cloudUser) co_return false;
    auto auth = m_cloudAuth;
    const std::function<Task<void>()> check = [&] { return auth->ReauthenticateAsync(std::move(password)); };
    co_return co_await Attempt("ReauthenticateAsync", check);
}

Task<bool> CloudManager::ChangeMail(std::string password, std::string newMail) {
    if (!m_cloudUser) co_return false;
    if (!co_await ReAuthenticate(std::move(password))) co_return false;
    // Cannot be null here, since ReAuthenticate gives false without an account service.
    auto auth = m_cloudAuth;
    const std::function<Task<void>()> update = [&] { return auth->UpdateEmailAsync(std::move(newMail)); };
    if (!co_await Attempt("UpdateEmailAsync", update)) co_return false;
    // The address has changed at this point, so the outcome of the mail does not alter the result.
    co_await SendMailVerification();
    co_return true;
}

Task<bool> CloudManager::ChangePassword(std::string password, std::string newPassword) {
    if (!m_cloudUser) co_return false;
    // The old password must pass first; if it does not, the new one is never sent to the service.
    if (!co_await ReAuthenticate(std::move(password))) co_return false;
    auto auth = m_cloudAuth;
    const std::function<Task<void>()> update = [&] { return auth->UpdatePasswordAsync(std::move(newPassword)); };
    co_return co_await Attempt("UpdatePasswordAsync", update);
}

Task<ResetPasswordResultType> CloudManager::ResetPassword(std::string mail) {
    if (!m_cloudAuth) co_return ResetPasswordResultType::FAILURE_GENERAL;
    // Stays empty when the mail was requested without an error, which the last line turns into
    // SUCCESS. Only a CloudException becomes a refusal; other exceptions reach the caller.
    std::optional<ResetPasswordResultType> refused;
    try {
        co_await m_cloudAuth->SendPasswordResetEmailAsync(std::move(mail));
    } catch (const CloudException& e) {
        Platform::Log::Warning("SendPasswordResetEmailAsync encountered an error: " + std::string(Platform::Cloud::ErrorKindName(e.Kind())));
        if (Platform::Cloud::IsBadlyFormattedEmail(e))
            refused = ResetPasswordResultType::FAILURE_EMAIL_ADDRESS_IS_BADLY_FORMATTED;
        else if (Platform::Cloud::IsNoUserRecord(e))
            refused = ResetPasswordResultType::FAILURE_NO_USER_RECORD;
        else
            refused = ResetPasswordResultType::FAILURE_GENERAL;
    }
    co_return refused.value_or(ResetPasswordResultType::SUCCESS);
}

bool CloudManager::LogOut() {
    if (!m_cloudUser || !m_cloudAuth) {
        DebugLine("User Is Not LogIn");
        return false;
    }
    m_cloudAuth->SignOut();
    // Cleared here too, so the app counts as logged out at once without depending on the listener.
    // m_isReady stays true, and a new sign-in needs no new Initialize.
    m_cloudUser.reset();
    return true;
}

// --- deletion -------------------------------------------------------------------------------------------

Task<bool> CloudManager::DeleteAccount(std::string password) {
    auto user = User();
    if (!m_cloudAuth || !user) co_return false;
    // An anonymous account has no password to check with the service, so the typed text is
    // compared with the deletion word instead.
    if (user->IsAnonymous()) {
        const std::optional<std::string>& word = AnonymousDeletionWord();
        // With no word set the deletion is refused whatever was typed, even an empty text.
        if (!word || password != *word) {
            DebugLine("wrong password");
            co_return false;
        }
        co_return co_await DoDeleteAccount();
    }
    if (!co_await ReAuthenticate(std::move(password))) co_return false;
    co_return co_await DoDeleteAccount();
}

Task<bool> CloudManager::DoDeleteAccount() {
    if (!m_cloudUser || !m_cloudAuth) co_return false;
    // A copy, because the listener may replace or clear the stored account while the deletion is
    // awaited.
    const std::string userId = m_cloudUser->uid;
    AnalyticsHelper::LogEvent("delete_account", {{"id", userId}});
    // The data goes first: an account whose data could not be removed stays, so the parent can try again,
    // and no child's data outlives its account.
    std::vector<std::string> children;
    // Also fills in the ids of the account's children, which the clock removal below needs. On
    // false neither the clocks nor the account are touched.
    if (!co_await m_store.DeleteUserData(userId, &children)) co_return false;
    // The play-time clocks live on this device beside the documents; they go with them.
    for (const std::string& child : children) PlayTime::Forget(child, m_playTimeContext);
    auto auth = m_cloudAuth;
    const std::function<Task<void>()> remove = [auth] { return auth->DeleteUserAsync(); };
    // False here means that the data is already gone but the account was not removed.
    co_return co_await Attempt("DeleteAsync", remove);
}

}  // namespace MyProject

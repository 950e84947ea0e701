#include "Base/Scripts/UserData/Cloud/CloudManager.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "Base/Scripts/System/Const/AppIdUtils.h"
#include "Base/Scripts/System/Device/DeprecatedDeviceChecker.h"
#include "Base/Scripts/System/ErrorHandling/ErrorSignal.h"
#include "Base/Scripts/System/InternetChecker/InternetChecker.h"
#include "Base/Scripts/UserData/AnalyticsHelper/AnalyticsHelper.h"
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Base/Scripts/UserData/Cloud/AccountMailTemplates.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayer.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Cloud/LocalRemoteConfig.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

using Platform::Task;
using Platform::Cloud::AuthUser;
using Platform::Cloud::CloudException;
using Platform::Cloud::ErrorKind;

namespace {

void DebugLine(const std::string& line) { Platform::Log::Info(line); }

// Only the call's name and the failure's kind: service messages may carry account details.
void LogFailure(const char* call, const std::exception& e) {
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
        succeeded = true;
    } catch (const Platform::OperationCanceledException&) {
        DebugLine(std::string(call) + " was canceled.");
    } catch (const std::exception& e) {
        LogFailure(call, e);
    }
    co_return succeeded;
}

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

bool Contains(const std::exception& e, std::string_view text) { return std::string_view(e.what()).find(text) != std::string_view::npos; }

bool IsNetworkError(const CloudException& e) { return e.Kind() == ErrorKind::NetworkError || Contains(e, "Network error"); }

}  // namespace

// --- construction and settings --------------------------------------------------------------------------

CloudServices CloudManager::OpenLocalServices(const std::filesystem::path& dataFolder) {
    CloudServices services;
    Platform::Cloud::LocalAuthService::Settings auth;
    auth.dataFolder = dataFolder;
    auth.mailTemplates = std::make_shared<AccountMailTemplates>();
    services.auth = std::make_shared<Platform::Cloud::LocalAuthService>(std::move(auth));
    Platform::Cloud::LocalDocumentStore::Settings documents;
    documents.dataFolder = dataFolder;
    // The local file is the only copy of the data, so it stays on disk on every device.
    services.documents = Platform::Cloud::LocalDocumentStore::Open(std::move(documents));
    Platform::Cloud::LocalRemoteConfig::Settings config;
    config.dataFolder = dataFolder;
    services.remoteConfig = std::make_shared<Platform::Cloud::LocalRemoteConfig>(std::move(config));
    return services;
}

CloudManager& CloudManager::Shared() {
    static CloudManager shared([] { return OpenLocalServices(Platform::AppPaths::PersistentDataPath()); }, CloudStoreManager::Shared());
    // The app's own start-up uses the shell's device list and network probe; tests build their own managers.
    static const bool wired = [] {
        shared.SetDeprecatedDeviceChecker([] { return DeprecatedDeviceChecker::IsDeprecated(); });
        shared.SetOnlineChecker([] { return InternetChecker::IsOnlineAsync(false); });
        return true;
    }();
    (void)wired;
    return shared;
}

CloudManager::CloudManager(ServicesFactory services, CloudStoreManager& store, std::shared_ptr<PlayTimeContext> playTimeContext)
    : m_openServices(std::move(services)), m_store(store), m_playTimeContext(std::move(playTimeContext)) {}

CloudManager::~CloudManager() {
    if (m_cloudAuth && m_listener) m_cloudAuth->RemoveStateListener(*m_listener);
}

void CloudManager::SetDeprecatedDeviceChecker(std::function<bool()> isDeprecated) { m_isDeprecated = std::move(isDeprecated); }

void CloudManager::SetOnlineChecker(std::function<Task<bool>()> isOnline) { m_isOnline = std::move(isOnline); }

std::optional<std::string> CloudManager::ReadDeletionWord(std::string_view settingsJson) {
    const nlohmann::json doc = nlohmann::json::parse(settingsJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    auto it = doc.find(DeletionWordSettingKey);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    std::string word = it->get<std::string>();
    if (word.size() != 6) return std::nullopt;
    for (char c : word)
        if (c < 'a' || c > 'z') return std::nullopt;
    return word;
}

const std::optional<std::string>& CloudManager::AnonymousDeletionWord() {
    if (!m_deletionWordLoaded) {
        m_deletionWordLoaded = true;
        if (auto asset = Platform::Resources::Load<Platform::TextAsset>(AppIdUtils::SETTINGS_RESOURCE_PATH)) m_deletionWord = ReadDeletionWord(asset->text());
        if (!m_deletionWord) Platform::Log::Warning("No anonymous-account deletion word is set; such accounts cannot be deleted.");
    }
    return m_deletionWord;
}

// --- start-up -------------------------------------------------------------------------------------------

Task<bool> CloudManager::ReadyCloudApp() {
    if (m_cloudApp) co_return true;
    try {
        m_services = m_openServices();
    } catch (const CloudException& e) {
        Platform::Log::Error("Cloud services are not available: " + std::string(Platform::Cloud::ErrorKindName(e.Kind())));
        co_return false;
    }
    if (!m_services.auth || !m_services.documents) {
        Platform::Log::Error("Cloud services are not available: missing service");
        co_return false;
    }
    m_appId = m_services.auth->AppId();
    m_cloudApp = true;
    co_return true;
}

void CloudManager::LoadAuth() {
    m_cloudAuth = m_services.auth;
    m_listener = m_cloudAuth->AddStateListener([this](const std::optional<AuthUser>& user) { CloudAuthStateChanged(user); });
}

void CloudManager::CloudAuthStateChanged(const std::optional<AuthUser>& user) {
    if (user != m_cloudUser) m_cloudUser = user;
    m_isReady = true;
}

Task<bool> CloudManager::Initialize() {
    if (m_isReady) co_return true;
    if (!co_await ReadyCloudApp()) co_return false;
    if (!m_cloudAuth) {
        // Crash collection has no switch here: the local reporter always writes.
        m_store.SetDeprecatedDeviceChecker(m_isDeprecated);
        // Without one the store keeps its own (a test's, or "online").
        if (m_isOnline) m_store.SetOnlineChecker(m_isOnline);
        m_store.SetDatabase(Platform::Cloud::DocumentDatabase(m_services.documents));
        m_store.SetPlayerFactory(CloudStorePlayer::Factory(m_store, m_playTimeContext));
        LoadAuth();
    }
    double waited = 0;
    while (!m_isReady && waited < ReadyWaitSeconds) {
        co_await Platform::NextFrame();
        waited += Platform::Time::deltaTime();
    }
    if (m_services.remoteConfig) AppRemoteConfig::FetchRemoteConfigAsync(*m_services.remoteConfig).Forget();
    // Push messaging has no counterpart on this platform; nothing to subscribe.
    co_return m_isReady;
}

// --- queries --------------------------------------------------------------------------------------------

std::optional<AuthUser> CloudManager::User() const {
    if (!m_cloudUser) return std::nullopt;
    if (m_cloudAuth) {
        if (auto current = m_cloudAuth->CurrentUser(); current && current->uid == m_cloudUser->uid) return current;
    }
    return m_cloudUser;
}

std::optional<std::string> CloudManager::UserId() const {
    if (!m_cloudUser) return std::nullopt;
    return m_cloudUser->uid;
}

bool CloudManager::IsRegisteredMail() const {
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
    if (m_cloudUser) co_return true;
    if (!m_cloudAuth) co_return false;
    auto auth = m_cloudAuth;
    const std::function<Task<AuthUser>()> signIn = [auth] { return auth->SignInAnonymouslyAsync(); };
    if (!co_await AttemptUser("SignInAnonymouslyAsync", signIn)) co_return false;
    const std::function<Task<void>()> profile = [auth] { return auth->UpdateDisplayNameAsync(AnonymousUserDisplayName); };
    co_return co_await Attempt("UpdateUserProfileAsync", profile);
}

Task<void> CloudManager::ReloadStatus() {
    if (!m_cloudUser || !m_cloudAuth) co_return;
    bool network = false;
    try {
        co_await m_cloudAuth->ReloadAsync();
    } catch (const CloudException& e) {
        if (!IsNetworkError(e)) throw;
        network = true;
    }
    if (network) {
        Sorvel::MessageBroker::Send(ErrorSignal(CloudStoreManager::NetworkErrorHasOccurred));
        throw Platform::OperationCanceledException();
    }
    // A deleted account signs out during the reload; the listener has followed.
}

// --- mail accounts --------------------------------------------------------------------------------------

Task<bool> CloudManager::RegisterMailAndPassword(std::string mail, std::string password) {
    if (!m_cloudUser || !m_cloudAuth) {
        DebugLine("No User");
        co_return false;
    }
    if (IsRegisteredMail()) {
        DebugLine("Already Registered");
        co_return false;
    }
    auto auth = m_cloudAuth;
    const std::function<Task<AuthUser>()> link = [&] { return auth->LinkEmailAndPasswordAsync(std::move(mail), std::move(password)); };
    const auto linked = co_await AttemptUser("LinkWithCredentialAsync", link);
    if (!linked) co_return false;
    co_await ReloadStatus();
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
    m_cloudUser = std::move(user);
    co_return true;
}

Task<bool> CloudManager::ReAuthenticate(std::string password) {
    if (!m_cloudAuth || !m_cloudUser) co_return false;
    auto auth = m_cloudAuth;
    const std::function<Task<void>()> check = [&] { return auth->ReauthenticateAsync(std::move(password)); };
    co_return co_await Attempt("ReauthenticateAsync", check);
}

Task<bool> CloudManager::ChangeMail(std::string password, std::string newMail) {
    if (!m_cloudUser) co_return false;
    if (!co_await ReAuthenticate(std::move(password))) co_return false;
    auto auth = m_cloudAuth;
    const std::function<Task<void>()> update = [&] { return auth->UpdateEmailAsync(std::move(newMail)); };
    if (!co_await Attempt("UpdateEmailAsync", update)) co_return false;
    co_await SendMailVerification();
    co_return true;
}

Task<bool> CloudManager::ChangePassword(std::string password, std::string newPassword) {
    if (!m_cloudUser) co_return false;
    if (!co_await ReAuthenticate(std::move(password))) co_return false;
    auto auth = m_cloudAuth;
    const std::function<Task<void>()> update = [&] { return auth->UpdatePasswordAsync(std::move(newPassword)); };
    co_return co_await Attempt("UpdatePasswordAsync", update);
}

Task<ResetPasswordResultType> CloudManager::ResetPassword(std::string mail) {
    if (!m_cloudAuth) co_return ResetPasswordResultType::FAILURE_GENERAL;
    std::optional<ResetPasswordResultType> refused;
    try {
        co_await m_cloudAuth->SendPasswordResetEmailAsync(std::move(mail));
    } catch (const CloudException& e) {
        Platform::Log::Warning("SendPasswordResetEmailAsync encountered an error: " + std::string(Platform::Cloud::ErrorKindName(e.Kind())));
        if (e.Kind() == ErrorKind::EmailAddressIsBadlyFormatted || Contains(e, "The email address is badly formatted"))
            refused = ResetPasswordResultType::FAILURE_EMAIL_ADDRESS_IS_BADLY_FORMATTED;
        else if (e.Kind() == ErrorKind::NoUserRecord || Contains(e, "There is no user record corresponding to this identifier"))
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
    m_cloudUser.reset();
    return true;
}

// --- deletion -------------------------------------------------------------------------------------------

Task<bool> CloudManager::DeleteAccount(std::string password) {
    auto user = User();
    if (!m_cloudAuth || !user) co_return false;
    if (user->IsAnonymous()) {
        const std::optional<std::string>& word = AnonymousDeletionWord();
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
    const std::string userId = m_cloudUser->uid;
    AnalyticsHelper::LogEvent("delete_account", {{"id", userId}});
    // The data goes first: an account whose data could not be removed stays, so the parent can try again,
    // and no child's data outlives its account.
    if (!co_await m_store.DeleteUserData(userId)) co_return false;
    auto auth = m_cloudAuth;
    const std::function<Task<void>()> remove = [auth] { return auth->DeleteUserAsync(); };
    co_return co_await Attempt("DeleteAsync", remove);
}

}  // namespace MyProject

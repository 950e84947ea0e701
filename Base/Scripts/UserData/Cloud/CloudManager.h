#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/UserData/Interface/IAuthProvider.h"
#include "Platform/Cloud/IAuthService.h"
#include "Platform/Core/EngineLocal.h"

namespace Platform::Cloud {
class IDocumentStore;
class IPushMessaging;
class IRemoteConfig;
struct StoreRecovery;
}  // namespace Platform::Cloud

namespace MyProject {

class CloudStoreManager;
class PlayTimeContext;

// The cloud services the app starts: accounts, documents, remote configuration and push messaging.
struct CloudServices {
    std::shared_ptr<Platform::Cloud::IAuthService> auth;
    std::shared_ptr<Platform::Cloud::IDocumentStore> documents;
    std::shared_ptr<Platform::Cloud::IRemoteConfig> remoteConfig;
    std::shared_ptr<Platform::Cloud::IPushMessaging> push;
    // What the parent is told about stores repaired at open, in their words.
    std::vector<std::string> notices;
};

// The account side of the app: starts the cloud services, keeps the signed-in account in step with the
// account service, and makes, links, signs in, changes and deletes accounts. Refusals and failed service
// calls give false with a debug line that names the call and the failure kind, never an account id, a mail
// address or a password. Main thread only.
class CloudManager final : public IAuthProvider {
public:
    // Opens the services; a CloudException means they are not available on this device.
    using ServicesFactory = std::function<CloudServices()>;

    static constexpr const char* AnonymousUserDisplayName = "ぺりまろプラスユーザー";
    static constexpr double ReadyWaitSeconds = 10.0;

    // The running engine's manager, over the local services in the app's data folder and the engine's
    // document store; made on first use.
    static CloudManager& Get();
    // The local services in a folder: accounts.db, documents.db and remote_config.json, and push messaging
    // that never receives anything. A store that cannot
    // open is left empty in the result (and logged with its file and reason); the other still opens.
    static CloudServices OpenLocalServices(const std::filesystem::path& dataFolder);
    // The parent's message about a repaired store; empty when nothing was lost.
    static std::string RepairNotice(const Platform::Cloud::StoreRecovery& recovery, bool accounts);
    // The repair notices of this start-up, also shown in the error dialog.
    const std::vector<std::string>& RepairNotices() const { return m_services.notices; }
    // The parent's message about shipped content the app left out at load (the files named: the works
    // that need them are off the menus); empty for none.
    static std::string LeftOutContentNotice(const std::vector<std::string>& files);
    // Further messages for the parent in the start-up's one notice dialog, asked as the services open (the
    // global instance tells there what content was left out); unset, none.
    static Platform::EngineLocal<std::function<std::vector<std::string>()>> MoreStartNotices;

    CloudManager(ServicesFactory services, CloudStoreManager& store, std::shared_ptr<PlayTimeContext> playTimeContext = {});
    ~CloudManager() override;
    CloudManager(const CloudManager&) = delete;
    CloudManager& operator=(const CloudManager&) = delete;

    // Devices whose database runs without a local copy; reads then go to the server only.
    void SetDeprecatedDeviceChecker(std::function<bool()> isDeprecated);
    // The network probe every document read pays first; handed to the store at start-up.
    void SetOnlineChecker(std::function<Platform::Task<bool>()> isOnline);
    // The word that confirms deleting an anonymous account; the app settings' word when not set.
    void SetAnonymousDeletionWord(std::optional<std::string> word) { m_deletionWord = std::move(word); m_deletionWordLoaded = true; }
    const std::optional<std::string>& AnonymousDeletionWord();

    // True when the account service is ready at the end; waits at most 10 s of scaled frame time for it.
    Platform::Task<bool> Initialize();

    bool IsReady() const override { return m_isReady; }
    std::string AppId() const override { return m_appId; }
    std::optional<std::string> UserId() const override;
    bool IsLoggedIn() const { return m_cloudUser.has_value(); }
    bool IsRegisteredMail() const override;
    std::optional<std::string> UserMailAddress() const override;
    bool IsMailVerified() const override;

    // A network failure sends "NetworkErrorHasOccurredException" and cancels the task.
    Platform::Task<void> ReloadStatus() override;
    Platform::Task<bool> CreateAnonymousUser() override;
    Platform::Task<bool> RegisterMailAndPassword(std::string mail, std::string password) override;
    Platform::Task<bool> SignInWithMailAndPassword(std::string mail, std::string password) override;
    Platform::Task<bool> SendMailVerification() override;
    Platform::Task<bool> ChangeMail(std::string password, std::string newMail) override;
    Platform::Task<bool> ChangePassword(std::string password, std::string newPassword) override;
    Platform::Task<ResetPasswordResultType> ResetPassword(std::string mail) override;
    bool LogOut() override;
    // Deletes the account's children with all their data (their play-time clocks on this device included)
    // first, then the account; an anonymous account is confirmed with the deletion word instead of a password.
    Platform::Task<bool> DeleteAccount(std::string password) override;

private:
    Platform::Task<bool> ReadyCloudApp();
    void LoadAuth();
    void CloudAuthStateChanged(const std::optional<Platform::Cloud::AuthUser>& user);
    void SetupPushNotifications();
    // The signed-in account as the service knows it now (mail and verified flag included).
    std::optional<Platform::Cloud::AuthUser> User() const;
    Platform::Task<bool> ReAuthenticate(std::string password);
    Platform::Task<bool> DoDeleteAccount();

    ServicesFactory m_openServices;
    CloudStoreManager& m_store;
    std::shared_ptr<PlayTimeContext> m_playTimeContext;
    std::function<bool()> m_isDeprecated;
    std::function<Platform::Task<bool>()> m_isOnline;
    CloudServices m_services;
    bool m_cloudApp = false;
    std::string m_appId;
    std::shared_ptr<Platform::Cloud::IAuthService> m_cloudAuth;
    std::optional<uint64_t> m_listener;
    std::optional<Platform::Cloud::AuthUser> m_cloudUser;
    bool m_isReady = false;
    std::optional<std::string> m_deletionWord;
    bool m_deletionWordLoaded = false;
};

}  // namespace MyProject

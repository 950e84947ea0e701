#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Base/Scripts/UserData/Interface/IAuthProvider.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class CloudManager;
class CloudStoreManager;
class IPlayer;
class IUser;
class IUserDataProvider;

// The one entry to the account layer: starts it once, loads the signed-in account, remembers the current
// child and passes the account operations to the authentication provider. The account and mail members
// need a successful Initialize; before it they give nothing, false or a failed result. Main thread only.
class UserDataManager final {
public:
    // The running engine's manager, over its cloud manager and store; made on first use.
    static UserDataManager& Get();
    // Replaces the running engine's manager; nullptr goes back to the one made on first use.
    static void Set(std::shared_ptr<UserDataManager> manager);

    UserDataManager(CloudManager& cloud, CloudStoreManager& store) : m_cloud(cloud), m_store(store) {}

    static constexpr bool IsLocal = false;

    const std::string& UserId() const;
    std::string AppId() const;
    bool IsReady() const;
    std::string GetUserId() const;
    bool IsRegisteredMail() const;
    std::optional<std::string> GetUserMailAddress() const;
    bool IsMailVerified() const;

    // Once per manager; a later call completes with true at once, whatever the first gave.
    Platform::Task<bool> Initialize(bool isLocal);
    // The loaded account, loading it when none is; nothing while nobody is signed in.
    std::shared_ptr<IUser> GetUser();
    // With forceSelect the oldest child stands in when none is current or the current one is gone;
    // InvalidOperationException when the account has no child.
    Platform::Task<std::shared_ptr<IPlayer>> GetCurrentPlayer(bool forceSelect);
    bool SelectCurrentPlayer(std::string playerId);
    void UnselectCurrentPlayer() { m_currentPlayerId.reset(); }
    const std::optional<std::string>& CurrentPlayerId() const { return m_currentPlayerId; }

    Platform::Task<bool> CreateAnonymousUser();
    Platform::Task<void> ReloadStatus();
    Platform::Task<bool> RegisterMailAndPassword(std::string mail, std::string password);
    // On success the loaded account and the current child are forgotten.
    Platform::Task<bool> SignInWithMailAndPassword(std::string mail, std::string password);
    Platform::Task<bool> SendMailVerification();
    Platform::Task<bool> ChangeMail(std::string password, std::string newMail);
    Platform::Task<bool> ChangePassword(std::string password, std::string newPassword);
    Platform::Task<ResetPasswordResultType> ResetPassword(std::string mail);
    // On success the loaded account and the current child are forgotten.
    bool LogOut();
    // On success the loaded account and the current child are forgotten.
    Platform::Task<bool> DeleteAccount(std::string password);

private:
    std::shared_ptr<IUser> LoadUser();
    IAuthProvider& Auth() const;

    CloudManager& m_cloud;
    CloudStoreManager& m_store;
    std::shared_ptr<IUser> m_user;
    std::optional<std::string> m_currentPlayerId;
    IUserDataProvider* m_userDataProvider = nullptr;
    IAuthProvider* m_authProvider = nullptr;
    bool m_initialized = false;
};

}  // namespace MyProject

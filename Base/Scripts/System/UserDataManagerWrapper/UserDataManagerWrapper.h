#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/UserData/Interface/ResetPasswordResultType.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class PlayerData;
class UserData;

// The one entry from the screens to the account and the current child: starts the account layer once,
// hands out the view models, couples choosing and leaving a child with its play-time clock, and sends
// every asynchronous account call through the counted wrappers bound to the asking component.
// Main thread only, except IsReady, which any thread may read.
class UserDataManagerWrapper final {
public:
    UserDataManagerWrapper() = delete;

    // The account layer could not be started. The error manager knows it by the text "InitializeException".
    class InitializeException final : public Platform::Exception {
    public:
        InitializeException();
    };

    // "" while no account is loaded.
    static const std::string& UserId();
    // "" before the account layer has started.
    static std::string AppId();
    static bool IsReady();
    static bool IsLocal();

    // Once per engine: later calls complete at once, also while the first still waits. A start-up that
    // gives false fails with InitializeException.
    static Platform::Task<void> Initialize(const Platform::Component* owner, bool isLocal);
    static Platform::Task<bool> CreateAnonymousUser(const Platform::Component* owner);
    // On true the account layer forgets the loaded account and the current child.
    static bool LogOut();
    // A new view of the signed-in account on every call, nothing for none; the crash reporter's user id
    // follows it.
    static std::shared_ptr<UserData> GetUser();
    // The current child; with forceSelect the account's first child stands in when none is current (it
    // is neither recorded as current nor has its clock started).
    static Platform::Task<std::shared_ptr<PlayerData>> GetCurrentPlayer(const Platform::Component* owner, bool forceSelect = false);
    static Platform::Task<std::shared_ptr<PlayerData>> GetCurrentPlayer(bool forceSelect = false,
                                                                        Platform::CancellationToken cancellationToken = {});
    // Fails without an account or without a child.
    static Platform::Task<std::shared_ptr<PlayerData>> GetFirstPlayer(const Platform::Component* owner);
    // Records the child as current and starts its clock; nothing at all while no account is loaded.
    static void SelectCurrentPlayer(const std::shared_ptr<PlayerData>& playerData, bool isPlayingWork);
    // Stops the child's clock and clears the current child; nothing at all without an account.
    static void UnselectCurrentPlayer(const std::shared_ptr<UserData>& userData, const std::shared_ptr<PlayerData>& currentPlayerData);
    // Stops the clocks of every child of the account.
    static Platform::Task<void> EnterBackground(const Platform::Component* owner);
    // Starts the current child's clock again.
    static Platform::Task<void> BackToForeground(const Platform::Component* owner, bool isPlayingWork);
    static Platform::Task<void> ReloadStatus(const Platform::Component* owner);
    static bool IsRegisteredMail();
    static std::string GetUserMailAddress();
    static bool IsMailVerified();
    static Platform::Task<bool> RegisterMailAndPassword(const Platform::Component* owner, std::string mail, std::string password);
    static Platform::Task<bool> SendMailVerification(const Platform::Component* owner);
    static Platform::Task<bool> ChangeMail(const Platform::Component* owner, std::string password, std::string newMail);
    static Platform::Task<bool> ChangePassword(const Platform::Component* owner, std::string password, std::string newPassword);
    static Platform::Task<ResetPasswordResultType> ResetPassword(const Platform::Component* owner, std::string mail);
    static Platform::Task<bool> DeleteAccount(const Platform::Component* owner, std::string password);
    // On true the account layer forgets the loaded account and the current child.
    static Platform::Task<bool> SignInWithMailAndPassword(const Platform::Component* owner, std::string mail, std::string password);
    // Debug aids: false, adding nothing, when count is below 1 or the account has fewer free places.
    static Platform::Task<bool> AddDummyPlayersAsync(const Platform::Component* owner, int count, bool isUnlimited, bool isLeftHanded);
    static Platform::Task<bool> AddDummyPlayersMaxAsync(const Platform::Component* owner, bool isUnlimited, bool isLeftHanded);
    // The authentication service's user id; unlike UserId it needs no loaded account.
    static std::string GetUserId();

private:
    static Platform::Task<int> GetEmptyPlayerCountAsync(const Platform::Component* owner);
};

}  // namespace MyProject

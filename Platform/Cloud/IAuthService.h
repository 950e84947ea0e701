#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform::Cloud {

// The signed-in account as the service last knew it.
struct AuthUser {
    std::string uid;
    std::optional<std::string> email;  // set once an e-mail and password are registered
    bool emailVerified = false;
    std::string displayName;

    bool IsAnonymous() const { return !email.has_value(); }
    bool operator==(const AuthUser&) const = default;
};

// Accounts: anonymous ones, e-mail and password registered to them, and the mails around both.
// Refusals end the task with CloudException of the matching ErrorKind (WrongPassword, NoUserRecord, ...).
// While the service cannot be reached every operation but the queries and SignOut fails with NetworkError.
class IAuthService {
public:
    using StateListener = std::function<void(const std::optional<AuthUser>&)>;
    virtual ~IAuthService() = default;

    virtual std::string AppId() const = 0;
    virtual std::optional<AuthUser> CurrentUser() const = 0;
    // Called once at once with the current state, then whenever the signed-in account changes.
    virtual uint64_t AddStateListener(StateListener listener) = 0;
    virtual void RemoveStateListener(uint64_t id) = 0;

    // A new anonymous account replaces whoever was signed in.
    virtual Task<AuthUser> SignInAnonymouslyAsync() = 0;
    virtual Task<AuthUser> SignInWithEmailAndPasswordAsync(std::string email, std::string password) = 0;
    virtual void SignOut() = 0;
    // Registers an e-mail and password to the signed-in anonymous account; its id stays.
    virtual Task<AuthUser> LinkEmailAndPasswordAsync(std::string email, std::string password) = 0;
    // Confirms the signed-in account's password; operations that change credentials need a recent one.
    virtual Task<void> ReauthenticateAsync(std::string password) = 0;
    virtual Task<void> UpdateEmailAsync(std::string newEmail) = 0;
    virtual Task<void> UpdatePasswordAsync(std::string newPassword) = 0;
    virtual Task<void> UpdateDisplayNameAsync(std::string displayName) = 0;
    virtual Task<void> SendEmailVerificationAsync() = 0;
    virtual Task<void> ApplyEmailVerificationAsync(std::string token) = 0;
    virtual Task<void> SendPasswordResetEmailAsync(std::string email) = 0;
    virtual Task<void> ConfirmPasswordResetAsync(std::string token, std::string newPassword) = 0;
    // Fetches the signed-in account again (its verified flag may have changed); a deleted account signs out.
    virtual Task<AuthUser> ReloadAsync() = 0;
    virtual Task<void> DeleteUserAsync() = 0;

    virtual void SetNetworkEnabled(bool enabled) = 0;
};

}  // namespace Platform::Cloud

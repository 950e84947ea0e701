#pragma once
#include <optional>
#include <string>
#include "Base/Scripts/UserData/Interface/ResetPasswordResultType.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Sign-in side of the account: anonymous first, mail and password later.
class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;

    // The service has reported its sign-in state at least once.
    virtual bool IsReady() const = 0;
    virtual std::string AppId() const = 0;
    // Nothing while nobody is signed in.
    virtual std::optional<std::string> UserId() const = 0;
    virtual bool IsRegisteredMail() const = 0;
    virtual std::optional<std::string> UserMailAddress() const = 0;
    virtual bool IsMailVerified() const = 0;

    virtual Platform::Task<void> ReloadStatus() = 0;
    virtual Platform::Task<bool> CreateAnonymousUser() = 0;
    virtual Platform::Task<bool> RegisterMailAndPassword(std::string mail, std::string password) = 0;
    virtual Platform::Task<bool> SignInWithMailAndPassword(std::string mail, std::string password) = 0;
    virtual Platform::Task<bool> SendMailVerification() = 0;
    virtual Platform::Task<bool> ChangeMail(std::string password, std::string newMail) = 0;
    virtual Platform::Task<bool> ChangePassword(std::string password, std::string newPassword) = 0;
    virtual Platform::Task<ResetPasswordResultType> ResetPassword(std::string mail) = 0;
    virtual bool LogOut() = 0;
    virtual Platform::Task<bool> DeleteAccount(std::string password) = 0;
};

}  // namespace MyProject

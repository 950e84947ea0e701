/*
 * Wraps asynchronous members of the account facade in static calls that take the manager as their
 * first argument. Each wrapped member has two overloads: one takes an optional cancellation token
 * at the end, the other takes an owning component right after the manager instead. Both forms
 * return a task with the same result type, so a caller chooses only what ends its interest in the
 * result. Text arguments are taken by value, so a call has its own strings and does not refer to
 * the caller's.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/UserData/Interface/ResetPasswordResultType.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
// A forward declaration is enough for the pointers below; a caller that passes a derived component
// needs that class's full definition for the pointer conversion.
class Component;
}

namespace MyProject {

// Named only inside a shared_ptr here, so code that uses the returned player must include its
// definition.
class IPlayer;
class UserDataManager;

// Counted, cancellable calls of the account facade's asynchronous members. Each call holds a handle named
// after the member on the "Network" counter while it runs; a fired token (or a destroyed owner) turns the
// result into a cancellation once the member has finished, and the member's effect stands.
class UserDataManagerExtensionMethods final {
public:
    UserDataManagerExtensionMethods() = delete;

    // The current password comes before the new address. Both are plain strings, so swapped
    // arguments still compile.
    static Platform::Task<bool> ChangeMailWithLog(UserDataManager* self, std::string password, std::string newMail,
                                                  Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> ChangeMailWithLog(UserDataManager* self, const Platform::Component* component, std::string password,
                                                  std::string newMail);

    // The old password comes first and the new one second; the compiler cannot tell them apart.
    static Platform::Task<bool> ChangePasswordWithLog(UserDataManager* self, std::string password, std::string newPassword,
                                                      Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> ChangePasswordWithLog(UserDataManager* self, const Platform::Component* component, std::string password,
                                                      std::string newPassword);

    static Platform::Task<bool> CreateAnonymousUserWithLog(UserDataManager* self, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> CreateAnonymousUserWithLog(UserDataManager* self, const Platform::Component* component);

    // A cancelled result does not show that the account still exists, because the cancellation
    // replaces the result only after the member has finished.
    static Platform::Task<bool> DeleteAccountWithLog(UserDataManager* self, std::string password,
                                                     Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> DeleteAccountWithLog(UserDataManager* self, const Platform::Component* component, std::string password);

    // A pointer converts to bool in C++, so a pointer that is not known to derive from Component
    // would select this overload and be read as forceSelect.
    static Platform::Task<std::shared_ptr<IPlayer>> GetCurrentPlayerWithLog(UserDataManager* self, bool forceSelect = false,
                                                                            Platform::CancellationToken cancellationToken = {});
    static Platform::Task<std::shared_ptr<IPlayer>> GetCurrentPlayerWithLog(UserDataManager* self, const Platform::Component* component,
                                                                            bool forceSelect = false);

    static Platform::Task<bool> InitializeWithLog(UserDataManager* self, bool isLocal, Platform::CancellationToken cancellationToken = {});
    // Pass isLocal together with the owner: a component pointer alone would convert to bool and
    // select the token overload with isLocal true.
    static Platform::Task<bool> InitializeWithLog(UserDataManager* self, const Platform::Component* component, bool isLocal);

    // Here the address comes before the password, the reverse of ChangeMailWithLog.
    static Platform::Task<bool> RegisterMailAndPasswordWithLog(UserDataManager* self, std::string mail, std::string password,
                                                               Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> RegisterMailAndPasswordWithLog(UserDataManager* self, const Platform::Component* component,
                                                               std::string mail, std::string password);

    // The task carries no value, so a caller learns only how it ended and must read the new status
    // elsewhere.
    static Platform::Task<void> ReloadStatusWithLog(UserDataManager* self, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<void> ReloadStatusWithLog(UserDataManager* self, const Platform::Component* component);

    static Platform::Task<ResetPasswordResultType> ResetPasswordWithLog(UserDataManager* self, std::string mail,
                                                                        Platform::CancellationToken cancellationToken = {});
    static Platform::Task<ResetPasswordResultType> ResetPasswordWithLog(UserDataManager* self, const Platform::Component* component,
                                                                        std::string mail);

    static Platform::Task<bool> SendMailVerificationWithLog(UserDataManager* self, Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> SendMailVerificationWithLog(UserDataManager* self, const Platform::Component* component);

    static Platform::Task<bool> SignInWithMailAndPasswordWithLog(UserDataManager* self, std::string mail, std::string password,
                                                                 Platform::CancellationToken cancellationToken = {});
    static Platform::Task<bool> SignInWithMailAndPasswordWithLog(UserDataManager* self, const Platform::Component* component,
                                                                 std::string mail, std::string password);
};

}  // namespace MyProject

#include "Base/Scripts/Generated/UserData/UserDataManagerExtensionMethods.h"

#include <utility>

#include "Base/Scripts/Generated/UserData/CountedCall.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/UserDataManager.h"

namespace MyProject {

Platform::Task<bool> UserDataManagerExtensionMethods::ChangeMailWithLog(UserDataManager* self, std::string password, std::string newMail,
                                                                        Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "ChangeMail", std::move(cancellationToken), &UserDataManager::ChangeMail, std::move(password),
                            std::move(newMail));
}

Platform::Task<bool> UserDataManagerExtensionMethods::ChangeMailWithLog(UserDataManager* self, const Platform::Component* component,
                                                                        std::string password, std::string newMail) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return ChangeMailWithLog(self, std::move(password), std::move(newMail), std::move(token));
    });
}

Platform::Task<bool> UserDataManagerExtensionMethods::ChangePasswordWithLog(UserDataManager* self, std::string password,
                                                                            std::string newPassword,
                                                                            Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "ChangePassword", std::move(cancellationToken), &UserDataManager::ChangePassword, std::move(password),
                            std::move(newPassword));
}

Platform::Task<bool> UserDataManagerExtensionMethods::ChangePasswordWithLog(UserDataManager* self, const Platform::Component* component,
                                                                            std::string password, std::string newPassword) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return ChangePasswordWithLog(self, std::move(password), std::move(newPassword), std::move(token));
    });
}

Platform::Task<bool> UserDataManagerExtensionMethods::CreateAnonymousUserWithLog(UserDataManager* self,
                                                                                 Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "CreateAnonymousUser", std::move(cancellationToken), &UserDataManager::CreateAnonymousUser);
}

Platform::Task<bool> UserDataManagerExtensionMethods::CreateAnonymousUserWithLog(UserDataManager* self,
                                                                                 const Platform::Component* component) {
    return CountedCall::WithOwner(component,
                                  [&](Platform::CancellationToken token) { return CreateAnonymousUserWithLog(self, std::move(token)); });
}

Platform::Task<bool> UserDataManagerExtensionMethods::DeleteAccountWithLog(UserDataManager* self, std::string password,
                                                                           Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "DeleteAccount", std::move(cancellationToken), &UserDataManager::DeleteAccount, std::move(password));
}

Platform::Task<bool> UserDataManagerExtensionMethods::DeleteAccountWithLog(UserDataManager* self, const Platform::Component* component,
                                                                           std::string password) {
    return CountedCall::WithOwner(
        component, [&](Platform::CancellationToken token) { return DeleteAccountWithLog(self, std::move(password), std::move(token)); });
}

Platform::Task<std::shared_ptr<IPlayer>> UserDataManagerExtensionMethods::GetCurrentPlayerWithLog(
    UserDataManager* self, bool forceSelect, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "GetCurrentPlayer", std::move(cancellationToken), &UserDataManager::GetCurrentPlayer, forceSelect);
}

Platform::Task<std::shared_ptr<IPlayer>> UserDataManagerExtensionMethods::GetCurrentPlayerWithLog(UserDataManager* self,
                                                                                                  const Platform::Component* component,
                                                                                                  bool forceSelect) {
    return CountedCall::WithOwner(
        component, [&](Platform::CancellationToken token) { return GetCurrentPlayerWithLog(self, forceSelect, std::move(token)); });
}

Platform::Task<bool> UserDataManagerExtensionMethods::InitializeWithLog(UserDataManager* self, bool isLocal,
                                                                        Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "Initialize", std::move(cancellationToken), &UserDataManager::Initialize, isLocal);
}

Platform::Task<bool> UserDataManagerExtensionMethods::InitializeWithLog(UserDataManager* self, const Platform::Component* component,
                                                                        bool isLocal) {
    return CountedCall::WithOwner(component,
                                  [&](Platform::CancellationToken token) { return InitializeWithLog(self, isLocal, std::move(token)); });
}

Platform::Task<bool> UserDataManagerExtensionMethods::RegisterMailAndPasswordWithLog(UserDataManager* self, std::string mail,
                                                                                     std::string password,
                                                                                     Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "RegisterMailAndPassword", std::move(cancellationToken), &UserDataManager::RegisterMailAndPassword,
                            std::move(mail), std::move(password));
}

Platform::Task<bool> UserDataManagerExtensionMethods::RegisterMailAndPasswordWithLog(UserDataManager* self,
                                                                                     const Platform::Component* component, std::string mail,
                                                                                     std::string password) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return RegisterMailAndPasswordWithLog(self, std::move(mail), std::move(password), std::move(token));
    });
}

Platform::Task<void> UserDataManagerExtensionMethods::ReloadStatusWithLog(UserDataManager* self,
                                                                          Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "ReloadStatus", std::move(cancellationToken), &UserDataManager::ReloadStatus);
}

Platform::Task<void> UserDataManagerExtensionMethods::ReloadStatusWithLog(UserDataManager* self, const Platform::Component* component) {
    return CountedCall::WithOwner(component,
                                  [&](Platform::CancellationToken token) { return ReloadStatusWithLog(self, std::move(token)); });
}

Platform::Task<ResetPasswordResultType> UserDataManagerExtensionMethods::ResetPasswordWithLog(
    UserDataManager* self, std::string mail, Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "ResetPassword", std::move(cancellationToken), &UserDataManager::ResetPassword, std::move(mail));
}

Platform::Task<ResetPasswordResultType> UserDataManagerExtensionMethods::ResetPasswordWithLog(UserDataManager* self,
                                                                                              const Platform::Component* component,
                                                                                              std::string mail) {
    return CountedCall::WithOwner(
        component, [&](Platform::CancellationToken token) { return ResetPasswordWithLog(self, std::move(mail), std::move(token)); });
}

Platform::Task<bool> UserDataManagerExtensionMethods::SendMailVerificationWithLog(UserDataManager* self,
                                                                                  Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "SendMailVerification", std::move(cancellationToken), &UserDataManager::SendMailVerification);
}

Platform::Task<bool> UserDataManagerExtensionMethods::SendMailVerificationWithLog(UserDataManager* self,
                                                                                  const Platform::Component* component) {
    return CountedCall::WithOwner(component,
                                  [&](Platform::CancellationToken token) { return SendMailVerificationWithLog(self, std::move(token)); });
}

Platform::Task<bool> UserDataManagerExtensionMethods::SignInWithMailAndPasswordWithLog(UserDataManager* self, std::string mail,
                                                                                       std::string password,
                                                                                       Platform::CancellationToken cancellationToken) {
    return CountedCall::Run(self, "SignInWithMailAndPassword", std::move(cancellationToken), &UserDataManager::SignInWithMailAndPassword,
                            std::move(mail), std::move(password));
}

Platform::Task<bool> UserDataManagerExtensionMethods::SignInWithMailAndPasswordWithLog(UserDataManager* self,
                                                                                       const Platform::Component* component,
                                                                                       std::string mail, std::string password) {
    return CountedCall::WithOwner(component, [&](Platform::CancellationToken token) {
        return SignInWithMailAndPasswordWithLog(self, std::move(mail), std::move(password), std::move(token));
    });
}

}  // namespace MyProject

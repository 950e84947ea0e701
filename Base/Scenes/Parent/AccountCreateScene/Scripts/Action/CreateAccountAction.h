#pragma once
#include <string>
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/UI/CreateAccountCompleteDialog.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/AccountActionBase.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"

namespace MyProject {

// Registers a mail address and a password on the account in use, then shows the completion dialog and
// opens the account settings.
class CreateAccountAction final : public AccountActionBase {
public:
    // Runs with the texts of the three fields.
    void Run();
    // Starts a run and returns at once; nothing while one is under way. Two different passwords are
    // refused on the device, before the service is asked.
    void Run(std::string mailAddress, std::string password, std::string checkPassword);

private:
    Platform::Task<void> RunAsync(std::string mailAddress, std::string password, std::string checkPassword);

    Platform::Ref<MailAddressInputField> m_mailAddressInputField;
    Platform::Ref<PasswordInputField> m_passwordInputField;
    Platform::Ref<PasswordInputField> m_checkPasswordInputField;
    Platform::Ref<CreateAccountCompleteDialog> m_createAccountCompleteDialog;

public:
    PLATFORM_FIELDS_BASE(CreateAccountAction, AccountActionBase, m_mailAddressInputField, m_passwordInputField, m_checkPasswordInputField,
                         m_createAccountCompleteDialog)
};

}  // namespace MyProject
